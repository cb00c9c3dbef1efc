/*
 * Formats amounts and dates for the screens and opens web addresses. Currency text builds on the
 * balance format, and the short date on the general one. Input that cannot be read as a time is
 * passed on as text instead of failing.
 */
#include "core/services/PlatformUtils.h"

#include "core/services/Common.h"
#include "core/services/PlatformLogger.h"
#include "engine/os/Browser.h"
#include "engine/os/TimeZone.h"

#include <fmt/core.h>

#include <cmath>

namespace Platform::Core {
namespace {

constexpr std::string_view DateAlone = "yyyy-MM-dd";

} // namespace

std::string PlatformCurrencyUtils::FormatBalance(double amount) { return FormatNumber(amount, "N2"); }

// The sign follows the symbol: -1234.5 gives "$-1,234.50".
std::string PlatformCurrencyUtils::FormatCurrency(double amount) { return "$" + FormatBalance(amount); }

std::string PlatformCurrencyUtils::FormatCompact(double amount) {
    // The largest unit must come first, since a billion also passes the test for thousands.
    // Comparing the absolute value lets -2,500,000 reach the millions and read "-2.5M".
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
        if (std::abs(amount) >= unit) return FormatNumber(amount / unit, "F1") + suffix;
    }
    return FormatNumber(amount, "F2");
}

std::string PlatformDateUtils::FormatIsoDate(std::string_view text, std::string_view format) {
    if (text.empty()) return "-";
    // A time that names its zone, "Z" included, reads on the player's clock; one without stands as written.
    if (const auto time = ParseIsoTime(text)) return FormatDate(TimeZone::Local().ToLocal(*time), format);
    const std::size_t timeMark = text.find('T');
    // For the date-only format, text that is no time is cut before its first capital T: "abcTdef"
    // gives "abc". A T at the very start cuts nothing, and without one the position is the largest
    // value, so the whole text is kept.
    return std::string(timeMark > 0 && EqualsIgnoreCase(format, DateAlone) ? text.substr(0, timeMark) : text);
}

std::string PlatformDateUtils::FormatIsoDateShort(std::string_view text) { return FormatIsoDate(text, DateAlone); }

void PlatformWebUtils::OpenUrlInNewTab(std::string_view address) {
    if (!IsBlank(address)) Browser::Open(address);
}

void PlatformWebUtils::OpenRelativeUrl(std::string_view path) {
    if (IsBlank(path)) return;
    PlatformLogger::Log(fmt::format("[PlatformWebUtils] OpenRelativeUrl('{}') is only active in WebGL builds.", path));
}

} // namespace Platform::Core
