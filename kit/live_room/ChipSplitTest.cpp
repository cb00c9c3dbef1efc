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

TEST(ChipSplit, AHugeAmountKeepsItsSumInFewChips) {
    const Chips chips = BreakAmountIntoChips(1e9, Chips{10});
    ASSERT_EQ(chips.size(), MostChipsOfAnAmount);
    EXPECT_EQ(chips.back(), 1e9 - 10 * (MostChipsOfAnAmount - 1));
}

} // namespace Kit::Live
