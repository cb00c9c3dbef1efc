/*
 * Checks the splitting with tables of amounts and the chips expected of them. The first three
 * tests compare amounts alone, through `BreakAmountIntoChips`; the last calls `SplitIntoChips` to
 * check the indices too. Each failure prints the amount, which tells the table's rows apart.
 */
#include "kit/live_room/ChipSplit.h"

#include "engine/testing/Testing.h"

namespace Kit::Live {

using Chips = std::vector<double>;

TEST(ChipSplit, LargestFirstWithTheRestAsAsked) {
    struct Case {
        double amount;
        Chips values;
        Remainder remainder;
        Chips chips;
    };
    // The values of 620 are out of order on purpose, 0.3 needs the tolerance for its third chip,
    // and 7 finds no usable value, so it stays whole although it was to join.
    const Case cases[] = {
        {1234, {10, 50, 100, 500, 1000}, Remainder::OwnChip, {1000, 100, 100, 10, 10, 10, 4}},
        {620, {500, 10, 100}, Remainder::OwnChip, {500, 100, 10, 10}},
        {0.3, {0.1, 1}, Remainder::OwnChip, {0.1, 0.1, 0.1}},
        {64, {10, 50}, Remainder::JoinsLastChip, {50, 14}},
        {64, {10, 50}, Remainder::Dropped, {50, 10}},
        {7, {0, -5}, Remainder::JoinsLastChip, {7}},
        {-5, {10}, Remainder::OwnChip, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(BreakAmountIntoChips(each.amount, each.values, each.remainder), each.chips) << each.amount;
}

TEST(ChipSplit, ARestBelowTheLeastIsNoChip) {
    const SplitRule wholeUnits{.leastRest = 1};
    struct Case {
        double amount;
        Chips chips;
    };
    // With a least rest of 1, 11.5 keeps its 1.5 as a chip, while 10.5 loses its 0.5 and 0.5 alone
    // makes none.
    const Case cases[] = {
        {1265, {500, 500, 100, 100, 50, 10, 5}}, {11.5, {10, 1.5}}, {10.5, {10}}, {0.5, {}}, {7, {7}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(BreakAmountIntoChips(each.amount, Chips{10, 50, 100, 500}, wholeUnits), each.chips) << each.amount;
}

TEST(ChipSplit, AHugeAmountKeepsItsSumInFewChips) {
    const Chips chips = BreakAmountIntoChips(1e9, Chips{10});
    ASSERT_EQ(chips.size(), MostChipsOfAnAmount);
    // The last chip is 10 plus the rest, 999999410 here; whole numbers of this size are exact in a
    // double, so plain equality holds.
    EXPECT_EQ(chips.back(), 1e9 - 10 * (MostChipsOfAnAmount - 1));
}

TEST(ChipSplit, PiecesKeepThePlaceOfTheirValue) {
    const SplitRule cents{.remainder = Remainder::JoinsLastChip, .tolerance = 0.01, .mostChips = 20};
    struct Case {
        double amount;
        Chips values;
        SplitRule rule;
        std::vector<std::pair<double, int>> pieces;
    };
    // 10.005 appears twice to show the tolerance: its rest of 0.005 is nothing within 0.01, but a
    // chip of its own within the default 0.001.
    const Case cases[] = {
        {175, {10, 50, 100}, cents, {{100, 2}, {50, 1}, {10, 0}, {15, 0}}},
        {3, {10, 5}, cents, {{3, 1}}},
        {0.005, {1}, cents, {}},
        {10.005, {10}, cents, {{10, 0}}},
        {10.005, {10}, {}, {{10, 0}, {0.005, 0}}},
        {60, {50, 10, 50}, cents, {{50, 0}, {10, 1}}},
        {1000, {10}, cents, {{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0},
                             {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0},
                             {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {810, 0}}},
        {4, {0, 8, 5}, {}, {{4, 2}}},
    };
    for (const Case& each : cases) {
        std::vector<std::pair<double, int>> pieces;
        for (const ChipPiece& chip : SplitIntoChips(each.amount, each.values, each.rule))
            pieces.emplace_back(chip.amount, chip.chipIndex);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the length
        // of one.
        ASSERT_EQ(pieces.size(), each.pieces.size()) << each.amount;
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            // A rest comes out of subtractions and may be off by rounding, so amounts are compared
            // closely and indices exactly.
            EXPECT_NEAR(pieces[at].first, each.pieces[at].first, 1e-9) << each.amount << " piece " << at;
            EXPECT_EQ(pieces[at].second, each.pieces[at].second) << each.amount << " piece " << at;
        }
    }
}

} // namespace Kit::Live
