#include "kit/live_room/ChipSplit.h"

namespace Kit::Live {
namespace {

constexpr double tolerance = 0.001;

std::optional<std::size_t> LargestWithin(double amount, std::span<const double> values) {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const bool fits = values[index] > 0 && values[index] <= amount + tolerance;
        if (fits && (!best || values[index] > values[*best])) best = index;
    }
    return best;
}

} // namespace

std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values, Remainder remainder) {
    std::vector<double> chips;
    while (amount > tolerance) {
        const std::optional<std::size_t> index = LargestWithin(amount, values);
        if (!index) break;
        chips.push_back(chips.size() + 1 < MostChipsOfAnAmount ? values[*index] : amount);
        amount -= chips.back();
    }
    if (amount <= tolerance || remainder == Remainder::Dropped) return chips;
    if (remainder == Remainder::JoinsLastChip && !chips.empty()) chips.back() += amount;
    else chips.push_back(amount);
    return chips;
}

int findChipindex(double amount, std::span<const double> values) {
    return int(LargestWithin(amount, values).value_or(0));
}

} // namespace Kit::Live
