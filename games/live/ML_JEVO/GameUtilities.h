#pragma once

#include "Messages.h"

namespace Platform::Games::ML_JEVO {

/// Helpers that every part of the room uses: countdowns from the server's clock, amounts, statistics and chips.
namespace GameUtilities {

/// Whole seconds from `serverTime` to `endTime`, halves to the even neighbour, never below 0. A countdown is measured
/// against the server's clock in the message, never against the device's.
int CalculateTimeRemaining(std::int64_t endTime, std::int64_t serverTime);

/// A server's number as a whole one, rounded: out of range it is the nearest int, and not a number is 0.
int WholeNumber(double value);

/// 10000 and more in thousands with "k" ("12.5k"); at most two decimals, none when whole.
std::string FormatCurrency(double value);
/// The same with "K".
std::string FormatBetValue(double value);
/// The same as `FormatCurrency`, for balances.
std::string FormatBalance(double value);

/// A date and time of the server, or nothing when the text is none.
std::optional<TimePoint> ParseTimestamp(std::string_view text);
/// "28/12/2026 03:55 PM" on the device's clock; "Unknown" for nothing.
std::string FormatDateTime(const std::optional<TimePoint>& time);

/// Percentages of faces, small and big, odd and even over the entries of a `stats` list, each the JSON text of a
/// `ResultData`. Entries that do not read or hold a die outside 1 to 6 are passed over.
StatsResult CalculateStats(const std::vector<std::string>& stats);

/// Shares of `total` in whole units that add up to `target` when the counts add up to `total`: the floors, and one
/// more unit for the largest remainders, the lower index first among equals.
std::vector<int> LargestRemainder(std::span<const int> counts, int total, int target);

/// `amount` as chips of `chipValues`, largest first, at most 20: a rest that no chip fits joins the last chip, or
/// becomes a chip of the smallest value's index when there is none. `chipIndex` counts in `chipValues` as given.
std::vector<ChipCombinationItem> FindChipCombination(double amount, const std::vector<double>& chipValues);

/// Trims the formatting caches; called at every round start and room change.
void ClearCaches();

/// The element at `index`, or null when there is none.
template <class T> const T* GetFromList(const std::vector<T>& list, int index) {
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

} // namespace GameUtilities

} // namespace Platform::Games::ML_JEVO
