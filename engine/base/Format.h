#pragma once

// Numbers and dates as texts, the same in every locale.

#include "engine/base/Clock.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Writes a number by a pattern:
///
///     "F2"  1234.50      "N2"  1,234.50      "D2"  07      "0.###"  1234.5      "#,##0.00"  1,234.50
///     ""    the general form: as many decimals as it needs, so that 0.1 * 3 reads 0.3
///
/// In a custom pattern "0" is a digit that is always written, "#" one that is written when it matters, and ","
/// asks for groups of three. The value is first taken to 15 significant digits (7 for a float) and then rounded with
/// halves away from zero, so 2.675 reads 2.68. Zero never has a sign.
std::string FormatNumber(double value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(std::int64_t value, std::string_view pattern = {});
template <std::integral T> std::string FormatNumber(T value, std::string_view pattern = {}) {
    return FormatNumber(static_cast<std::int64_t>(value), pattern);
}

/// The pattern "F" with a number of decimals known only at run time.
std::string FormatFixed(double value, int decimals);
/// The pattern "N" with a number of decimals known only at run time.
std::string FormatGrouped(double value, int decimals);

/// Rounds the value's shortest decimal text (the one that reads back as the same double), a tie going to the even
/// digit: 2.5 gives 2, 3.5 gives 4, and 2.0005 with three decimals gives 2 on whichever side of it its double lies.
double RoundHalfEven(double value, int decimals = 0);
/// Rounds the decimal digits as FormatNumber does: 2.005 gives 2.01.
double RoundHalfAway(double value, int decimals = 0);
/// Cuts the decimal digits toward zero once the value is taken to 15 significant digits as FormatNumber takes it: 0.3
/// with three decimals stays 0.3 (not 0.299), and 68107305.578 keeps its last thousandth.
double CutDecimals(double value, int decimals = 0);

/// Writes a time as it stands, in English; for a zone's wall clock pass `zone.ToLocal(time)`.
///
///     yyyy yy | MMMM MMM MM M | dddd ddd dd d | HH H hh h | mm m | ss s | f to fffffff | tt
///
/// Other characters, text in single quotes and a character after a backslash are copied.
std::string FormatDate(TimePoint time, std::string_view pattern);
/// "2025-01-31T23:59:00.000Z"
std::string FormatIsoTime(TimePoint utc);

struct IsoTime {
    /// A text without a zone is taken as UTC.
    TimePoint utc;
    /// What the text states: zero for "Z", nothing when it has no zone.
    std::optional<std::chrono::minutes> offset;
};

/// Reads "2025-01-31", optionally followed by "T" or a blank, "23:59", seconds, a fraction, and "Z" or an offset.
std::optional<IsoTime> ParseIsoTime(std::string_view text);

} // namespace Engine
