/*
 * Splits an amount greedily into chip values, then settles what remains by the rule. Both searches
 * pass over values not above 0 and keep the first of equals, so the values need no sorting. Both
 * forms of `BreakAmountIntoChips` go through `SplitIntoChips` and leave the indices out.
 */
#include "kit/live_room/ChipSplit.h"

namespace Kit::Live {
namespace {

constexpr double tolerance = 0.001;

// The tolerance absorbs rounding: 0.3 less two chips of 0.1 leaves slightly under 0.1, which still
// takes a third.
std::optional<std::size_t> LargestWithin(double amount, std::span<const double> values, double tolerance) {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const bool fits = values[index] > 0 && values[index] <= amount + tolerance;
        if (fits && (!best || values[index] > values[*best])) best = index;
    }
    return best;
}

int SmallestIndex(std::span<const double> values) {
    std::optional<std::size_t> smallest;
    for (std::size_t index = 0; index < values.size(); ++index)
        if (values[index] > 0 && (!smallest || values[index] < values[*smallest])) smallest = index;
    // Also 0 when no value is above 0 or there are none.
    return int(smallest.value_or(0));
}

} // namespace

std::vector<ChipPiece> SplitIntoChips(double amount, std::span<const double> values, SplitRule rule) {
    std::vector<ChipPiece> chips;
    const auto full = [&] { return int(chips.size()) >= rule.mostChips; };
    const auto isRest = [&] { return amount > rule.tolerance && amount >= rule.leastRest; };
    while (isRest() && !full()) {
        const std::optional<std::size_t> index = LargestWithin(amount, values, rule.tolerance);
        if (!index) break;
        chips.push_back({values[*index], int(*index)});
        amount -= values[*index];
    }
    if (!isRest()) return chips;
    // At the cap the rest joins even under `Dropped`: 1000 in tens with 20 chips leaves 800, so
    // the last carries 810. With no chip to join, the rest becomes its own chip unless it is
    // dropped.
    const bool joins = rule.remainder == Remainder::JoinsLastChip || full();
    if (joins && !chips.empty()) chips.back().amount += amount;
    else if (rule.remainder != Remainder::Dropped) chips.push_back({amount, SmallestIndex(values)});
    return chips;
}

std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values, Remainder remainder) {
    return BreakAmountIntoChips(amount, values, SplitRule{.remainder = remainder});
}

std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values, const SplitRule& rule) {
    std::vector<double> amounts;
    for (const ChipPiece& chip : SplitIntoChips(amount, values, rule)) amounts.push_back(chip.amount);
    return amounts;
}

int findChipindex(double amount, std::span<const double> values) {
    return int(LargestWithin(amount, values, tolerance).value_or(0));
}

} // namespace Kit::Live
