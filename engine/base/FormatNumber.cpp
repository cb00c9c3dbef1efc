/*
 * Turns numbers into text and rounds them by working on decimal digits instead of binary
 * fractions. A value is broken into a sign, a digit string and the place of its point, a pattern
 * is read into a style, and one writer rounds the digits to that style and lays them out. The
 * rounding functions work on the same digits and parse the result back, so 2.675 to two decimals
 * gives 2.68 although its double lies just under the tie.
 */
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Few enough digits to drop binary noise: 0.1 * 3 is 0.30000000000000004 as a double but 0.3 in 15
// digits, and 0.1f needs 7 to read as 0.1.
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
// Also the default limit of a style, so with an empty pattern 1e-200 rounds away and prints as 0.
constexpr int MostDecimals = 99;

struct Style {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = MostDecimals;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

/// A number as decimal digits, with the point after the first `point` of them (which may lie outside them).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, which supplies both leading and trailing
    // zeros without padding the string.
    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    // Rounds a tie away from zero, since the sign is kept apart from the digits. `kept` is the
    // number of leading digits that stay; below zero, the digit looked at is an implied 0 and
    // nothing is left.
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (!up) return;
        // Trailing nines would carry, so they are dropped and read as zeros from then on; the
        // digit before them is at most 8 and can be raised in place. With nothing left, 999.995 to
        // two decimals becomes the digit 1 with the point moved from 3 to 4, which is 1000.
        digits = TrimEnd(digits, "9");
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    /// Rounds to so many decimals with a tie going to the even digit; a tie is a 5 with nothing after it.
    void RoundHalfEven(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const char next = DigitAt(kept);
        // Trailing zeros do not break a tie, but any other digit after the 5 does.
        const bool tie = next == '5' && kept + 1 == std::ssize(TrimEnd(digits, "0"));
        const bool odd = (DigitAt(kept - 1) - '0') % 2 == 1;
        // Round is entered only with a next digit of 5 or more, so here it goes up. To two
        // decimals 2.345 is cut to 2.34, as 4 is even, and 2.675 goes up to 2.68.
        if (next > '5' || (next == '5' && (!tie || odd))) {
            Round(decimals);
        } else {
            Cut(decimals);
        }
    }

    /// The value that the digits write.
    double Value() const {
        if (digits.empty()) return negative ? -0.0 : 0.0;
        // The digits are written as a whole number with an exponent: 2002 with the point after the
        // first digit becomes 2002e-3.
        const std::string text = fmt::format("{}{}e{}", negative ? "-" : "", digits, point - std::ssize(digits));
        return ParseDouble(text).value_or(0.0);
    }

    void Cut(int decimals) {
        const int kept = point + decimals;
        if (kept < std::ssize(digits)) digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    }
};

int Count(std::string_view text, char character) { return static_cast<int>(std::ranges::count(text, character)); }

Style StandardStyle(char letter, int precision) {
    precision = std::clamp(precision, 0, MostDecimals);
    // For D the precision is a least count of whole digits, so 7 with D2 gives 07, and decimals
    // are rounded off.
    if (letter == 'D') return {.leastWhole = std::max(precision, 1), .mostDecimals = 0};
    return {.leastDecimals = precision, .mostDecimals = precision, .grouped = letter == 'N'};
}

// The style's prefix and suffix are views into the pattern, which must outlive it. An empty
// pattern, or one without a placeholder, gives the default style.
Style ReadPattern(std::string_view pattern) {
    if (pattern.empty()) return {};
    const char letter = ToUpper(pattern.substr(0, 1)).front();
    if (letter == 'F' || letter == 'N' || letter == 'D') {
        if (pattern.size() == 1) return StandardStyle(letter, letter == 'D' ? 1 : 2);
        // When the rest is no number, the text is read as a custom pattern instead.
        if (const auto precision = ParseInt(pattern.substr(1))) return StandardStyle(letter, *precision);
    }
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) return {};
    const std::size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view body = pattern.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(whole.size());
    // In #,##0.### the whole part has one 0, so at least one whole digit, and a comma, so
    // grouping; the decimals allow three and demand none.
    return {.leastWhole = Count(whole, '0'),
            .leastDecimals = Count(decimals, '0'),
            .mostDecimals = Count(decimals, '0') + Count(decimals, '#'),
            .grouped = Contains(whole, ","),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

std::string Write(Decimal number, const Style& style) {
    number.Round(style.mostDecimals);
    number.digits = TrimEnd(number.digits, "0");
    // A value that rounds to zero loses its sign and its point, so -0.001 with F2 gives 0.00 and 0
    // with # gives empty text.
    if (number.digits.empty()) number = {};

    std::string text = number.negative ? "-" : "";
    text += style.prefix;
    // `left` counts the whole places still to write, so a comma follows a digit when a multiple of
    // three remains: in 1234 after the 1, at 4 left.
    for (int left = std::max(number.point, style.leastWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (style.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // Trailing zeros are gone by now, so the first term is the decimals that matter; it is
    // negative for 100, held as the digit 1 with the point at 3.
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, style.leastDecimals);
    if (decimals > 0) text += '.';
    for (int index = 0; index < decimals; ++index) text += number.DigitAt(number.point + index);
    return text += style.suffix;
}

/// A finite value as the shortest decimal text that reads back as the same double: 2.0005, not 2.000499999999999989.
Decimal Shortest(double value) {
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), std::abs(value), std::chars_format::scientific);
    const std::string_view scientific(text.data(), written.ptr);
    const std::size_t exponent = scientific.find('e');
    const std::string_view mantissa = scientific.substr(0, exponent);
    std::string digits(mantissa.substr(0, 1));
    // A single-digit mantissa has no point to skip.
    if (mantissa.size() > 2) digits += mantissa.substr(2);
    return {.negative = value < 0,
            .digits = digits,
            .point = ParseInt(TrimStart(scientific.substr(exponent + 1), "+")).value_or(0) + 1};
}

/// A finite value taken to so many significant digits.
Decimal Digits(double value, int significantDigits) {
    // One digit stands before the point, hence one less after it.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponent = scientific.find('e');
    return {.negative = value < 0,
            .digits = scientific.front() + scientific.substr(2, exponent - 2),
            .point = ParseInt(scientific.substr(exponent + 1)).value_or(0) + 1};
}

std::string Write(double value, int significantDigits, const Style& style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Write(Digits(value, significantDigits), style);
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Write(value, DoubleDigits, ReadPattern(pattern));
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Write(value, FloatDigits, ReadPattern(pattern));
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    // Taking the sign off the text avoids negating INT64_MIN, whose magnitude does not fit the
    // type. The digits never pass through a double, so all of them are kept.
    const std::string digits = TrimStart(fmt::to_string(value), "-");
    return Write({value < 0, digits, static_cast<int>(digits.size())}, ReadPattern(pattern));
}

std::string FormatFixed(double value, int decimals) { return Write(value, DoubleDigits, StandardStyle('F', decimals)); }

std::string FormatGrouped(double value, int decimals) {
    return Write(value, DoubleDigits, StandardStyle('N', decimals));
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // The shortest digits are used here, not 15, so that a double right beside a tie is not
    // mistaken for one.
    Decimal number = Shortest(value);
    number.RoundHalfEven(decimals);
    return number.Value();
}

// Goes through 15 digits, so 1.005 to two decimals is a tie and gives 1.01.
double RoundHalfAway(double value, int decimals) { return ParseDouble(FormatFixed(value, decimals)).value_or(value); }

double CutDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // Taking 15 digits first keeps a value a shade under its decimal from losing a step: 0.3 / 3
    // is just below 0.1 and would otherwise cut to 0.099.
    Decimal number = Digits(value, DoubleDigits);
    // Clamped before the cut so that the cut and the style agree on the count, which leaves the
    // writer nothing to round.
    decimals = std::clamp(decimals, 0, MostDecimals);
    number.Cut(decimals);
    return ParseDouble(Write(number, StandardStyle('F', decimals))).value_or(value);
}

} // namespace Engine
