/*
 * Writes times by a pattern and reads ISO texts back. FormatDate cuts the pattern into quoted
 * text, escapes and runs of one letter, and Field turns each run into text. ParseIsoTime passes
 * one Scanner through the date, time and offset steps; these keep going after an error, and the
 * collected failure is judged once at the end.
 */
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

/// What a run of `count` times `letter` stands for.
std::string Field(TimePoint time, char letter, std::size_t count) {
    // Rounding down, not toward zero, puts times before 1970 on the right day: one millisecond
    // before the epoch is 23:59:59.999 on 31 December 1969.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const auto padded = [count](auto number) { return fmt::format("{:0{}}", number, count); };
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
    case 'y': return padded(count <= 2 ? int(date.year()) % 100 : int(date.year()));
    case 'M': return count < 3 ? padded(unsigned(date.month())) : name(MonthNames.at(unsigned(date.month()) - 1));
    case 'd': return count < 3 ? padded(unsigned(date.day())) : name(DayNames.at(weekday(midnight).c_encoding()));
    case 'H': return padded(clock.hours().count());
    // Hours 0 and 12 both read 12, and 13 reads 1.
    case 'h': return padded(make12(clock.hours()).count());
    case 'm': return padded(clock.minutes().count());
    case 's': return padded(clock.seconds().count());
    // Milliseconds padded to three digits plus four zeros give the seven possible places: 45 ms is
    // "0450000", so "ff" writes "04".
    case 'f': return fmt::format("{:03}0000", clock.subseconds().count()).substr(0, count);
    case 't': return std::string(is_am(clock.hours()) ? "AM" : "PM").substr(0, count);
    default: return std::string(count, letter);
    }
}

/// Takes a text apart from its start. One failed step makes the whole reading fail.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Skip(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(std::string_view anyOf) { failed |= !Skip(anyOf); }

    // Takes the digits at the front, up to `most`; finding none counts as a failure.
    std::string_view Digits(std::size_t most = std::string_view::npos) {
        const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        failed |= digits.empty();
        return digits;
    }

    // Demands exactly `length` digits. Only the upper bound is checked here; a month or day of
    // zero is caught later by the date's own check.
    int Number(std::size_t length, int highest) {
        const std::string_view digits = Digits(length);
        const int number = ParseInt(digits).value_or(0);
        failed |= digits.size() != length || number > highest;
        return number;
    }
};

milliseconds ReadTimeOfDay(Scanner& text) {
    milliseconds time = hours(text.Number(2, 23));
    text.Expect(":");
    time += minutes(text.Number(2, 59));
    if (!text.Skip(":")) return time;
    time += seconds(text.Number(2, 59));
    if (!text.Skip(".,")) return time;
    // Zeros appended on the right make the fraction milliseconds: ".5" becomes 500, while ".1239"
    // is cut to 123.
    return time + milliseconds(ParseInt((std::string(text.Digits()) + "00").substr(0, 3)).value_or(0));
}

std::optional<minutes> ReadOffset(Scanner& text) {
    if (text.Skip("Zz")) return minutes(0);
    const bool behind = text.rest.starts_with('-');
    // No sign means no zone, which is not a failure; stray text stays in `rest` for ParseIsoTime
    // to reject.
    if (!text.Skip("+-")) return std::nullopt;
    minutes offset = hours(text.Number(2, 14));
    // Minutes may be left out, but not after a colon: "+02", "+0230" and "+02:30" are read, "+02:"
    // fails.
    if (text.Skip(":") || !text.rest.empty()) offset += minutes(text.Number(2, 59));
    return behind ? -offset : offset;
}

} // namespace

std::string FormatDate(TimePoint time, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = 0;
        if (letter == '\'') {
            // Without a closing quote the length wraps to a huge number and everything that
            // remains is copied.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            length = quoted.size() + 2;
        } else if (letter == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += Field(time, letter, length);
        }
        // The computed length can pass the end, after an unclosed quote or a final backslash, and
        // remove_prefix must not get more than there is.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string FormatIsoTime(TimePoint utc) { return FormatDate(utc, "yyyy-MM-ddTHH:mm:ss.fffZ"); }

std::optional<IsoTime> ParseIsoTime(std::string_view text) {
    const std::string trimmed = Trim(text);
    // The scanner only views this string, so `trimmed` has to outlive it.
    Scanner scanner{trimmed};
    const int year = scanner.Number(4, 9999);
    scanner.Expect("-/");
    const int month = scanner.Number(2, 12);
    scanner.Expect("-/");
    const year_month_day date = std::chrono::year(year) / month / scanner.Number(2, 31);
    const milliseconds time = scanner.Skip("Tt ") ? ReadTimeOfDay(scanner) : milliseconds(0);
    const std::optional<minutes> offset = ReadOffset(scanner);
    // Leftover text fails too, and `ok` rejects days that do not exist, such as 30 February,
    // before the date is converted.
    if (scanner.failed || !scanner.rest.empty() || !date.ok()) return std::nullopt;
    // Local time minus its offset is UTC: 01:00 at +02:00 on 31 January is 23:00 on the 30th.
    return IsoTime{sys_days(date) + time - offset.value_or(minutes(0)), offset};
}

} // namespace Engine
