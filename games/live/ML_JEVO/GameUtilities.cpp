/*
 * Turns the server's numbers, stamps and result texts into what the room shows. The three amount
 * formatters share one shortening rule and differ in their suffix and in the cache that keeps
 * their texts. The caches are shared by the whole process and take no lock, so calls must stay on
 * one thread. Percentages go through one rounding helper, so that the shares of a group add up to
 * 100 rather than 99 or 101. Input that does not parse gives an empty optional or is skipped.
 */
#include "GameUtilities.h"

#include "engine/base/Format.h"
#include <algorithm>
#include <limits>

namespace Platform::Games::ML_JEVO::GameUtilities {
namespace {

/// Remembers the texts of values, up to a size; `Trim` empties it once it has grown past a mark.
class FormatCache {
public:
    FormatCache(std::size_t capacity, std::size_t trimAbove) : capacity(capacity), trimAbove(trimAbove) {}

    // The result is a reference. A stored text lasts until `Trim` empties the map, but at capacity
    // the text goes to `scratch`, which the next value not in the map overwrites. The formatters
    // below return by value and so hand out a copy.
    template <class Make> const std::string& Get(double value, Make make) {
        if (const auto found = texts.find(value); found != texts.end()) return found->second;
        if (texts.size() < capacity) return texts.emplace(value, make(value)).first->second;
        scratch = make(value);
        return scratch;
    }
    // Drops everything at once or nothing: with a mark of 200, 200 texts stay and 201 are all
    // cleared.
    void Trim() {
        if (texts.size() > trimAbove) texts.clear();
    }

private:
    std::size_t capacity, trimAbove;
    std::unordered_map<double, std::string> texts;
    std::string scratch;
};

// Texts of amounts only, on the one thread of the room.
FormatCache currencyCache{300, 200}, betValueCache{100, 80}, balanceCache{50, 40};

// 9999.5 keeps its form, 12500 becomes 12.5 with the suffix, and 20000 divides to a whole 20 and
// is written without decimals.
std::string Compact(double value, const char* thousands) {
    const bool large = value >= 10000;
    const double shown = large ? value / 1000 : value;
    const std::string number = FormatNumber(shown, shown == std::floor(shown) ? "F0" : "0.##");
    return large ? number + thousands : number;
}

} // namespace

int CalculateTimeRemaining(std::int64_t endTime, std::int64_t serverTime) {
    // In doubles, since stamps far apart would overflow a difference of integers; a countdown longer than a day is
    // no countdown, and is shown as a day. Halves go to the even neighbour.
    constexpr int longest = 24 * 60 * 60;
    // The stamps are in milliseconds: 12500 apart gives 12.5, which rounds to 12. An end already
    // past gives a negative number, raised to 0.
    return std::clamp(WholeNumber((double(endTime) - double(serverTime)) / 1000), 0, longest);
}

int WholeNumber(double value) {
    // Must come first: a NaN passes through the clamp unchanged, and its conversion to int is
    // undefined.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The clamp comes before the cast, since converting a double outside int's range is undefined.
    // A double holds both limits exactly.
    return int(std::clamp(std::nearbyint(value), lowest, highest));
}

std::string FormatCurrency(double value) {
    return currencyCache.Get(value, [](double v) { return Compact(v, "k"); });
}

std::string FormatBetValue(double value) {
    return betValueCache.Get(value, [](double v) { return Compact(v, "K"); });
}

std::string FormatBalance(double value) {
    return balanceCache.Get(value, [](double v) { return Compact(v, "k"); });
}

// Only the UTC moment is kept; the shift to the device's zone happens in `FormatDateTime`.
std::optional<TimePoint> ParseTimestamp(std::string_view text) {
    const std::optional<IsoTime> parsed = ParseIsoTime(text);
    return parsed ? std::optional(parsed->utc) : std::nullopt;
}

std::string FormatDateTime(const std::optional<TimePoint>& time) {
    if (!time) return "Unknown";
    return FormatDate(TimeZone::Local().ToLocal(*time), "dd/MM/yyyy hh:mm tt");
}

// Counts 1, 1, 1 of total 3 with target 100 are 33.33 each; the floors add up to 99, and the
// missing unit goes to index 0, giving 34, 33, 33. `total` is a divisor and must not be 0, which
// the calls in `CalculateStats` ensure.
std::vector<int> LargestRemainder(std::span<const int> counts, int total, int target) {
    const std::size_t n = counts.size();
    std::vector<int> result(n, 0);
    std::vector<double> remainders(n, 0);
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double exact = double(counts[i]) / double(total) * double(target);
        const double floor = std::trunc(exact);
        remainders[i] = exact - floor;
        result[i] = int(floor);
        sum += result[i];
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The index as second key leaves no ties, so an unstable sort still gives the same shares each
    // time.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return remainders[a] != remainders[b] ? remainders[a] > remainders[b] : a < b;
    });
    // At most one unit per entry, which also keeps the loop inside `order`. A negative value, from
    // floors above the target, adds nothing.
    const int extra = std::min(target - sum, int(n));
    for (int i = 0; i < extra; ++i) ++result[order[std::size_t(i)]];
    return result;
}

StatsResult CalculateStats(const std::vector<std::string>& stats) {
    StatsResult result;
    std::array<int, 6> faces{};
    int dice = 0, small = 0, big = 0, odd = 0, valid = 0;
    for (const std::string& entry : stats) {
        const Result<ResultData> round = ReadMessage<ResultData>(entry);
        if (!round) continue;
        const std::array<int, 3> values{round->dice1, round->dice2, round->dice3};
        // A round is checked whole before any of its dice is counted, so a skipped entry leaves no
        // trace in the totals.
        if (std::ranges::any_of(values, [](int face) { return face < 1 || face > 6; })) continue;
        for (const int face : values) ++faces[std::size_t(face - 1)];
        dice += 3;
        // The sides go by the sum in the message, not by adding the dice. Sums of 3 and 18 fall on
        // neither side but still count as odd and even.
        if (round->sum >= 4 && round->sum <= 10) ++small;
        if (round->sum >= 11 && round->sum <= 17) ++big;
        if (round->sum % 2 != 0) ++odd;
        ++valid;
    }
    result.totalRounds = valid;
    // Leaves the percentages at their defaults and keeps the parity shares below from dividing by
    // 0.
    if (valid == 0) return result;
    const std::vector<int> facePct = LargestRemainder(faces, std::max(1, dice), 100);
    std::ranges::copy(facePct, result.dicePct.begin());
    // With only triples of 1 or 6 counted, neither small nor big has a share.
    if (small + big > 0) {
        // Two small and one big are 66.67 and 33.33; small has the larger remainder, so the result
        // is 67 and 33.
        const std::vector<int> sides = LargestRemainder(std::array{small, big}, small + big, 100);
        result.smallPct = sides[0];
        result.bigPct = sides[1];
    }
    const std::vector<int> parity = LargestRemainder(std::array{odd, valid - odd}, valid, 100);
    result.oddPct = parity[0];
    result.evenPct = parity[1];
    return result;
}

std::vector<ChipCombinationItem> FindChipCombination(double amount, const std::vector<double>& chipValues) {
    return Live::SplitIntoChips(amount, chipValues,
                                {.remainder = Live::Remainder::JoinsLastChip, .tolerance = 0.01, .mostChips = 20});
}

void ClearCaches() {
    currencyCache.Trim();
    betValueCache.Trim();
    balanceCache.Trim();
}

} // namespace Platform::Games::ML_JEVO::GameUtilities
