#pragma once

// How the platform's screens write amounts and dates, and open addresses.

#include <string>
#include <string_view>

namespace Platform::Core::PlatformCurrencyUtils {

/// "1,234.50"
std::string FormatBalance(double amount);
/// "$1,234.50"
std::string FormatCurrency(double amount);
/// "999.99", "1.2K", "-2.5M", "3.0B". The suffix is chosen before rounding, so 999,999 reads "1000.0K".
std::string FormatCompact(double amount);

} // namespace Platform::Core::PlatformCurrencyUtils

namespace Platform::Core::PlatformDateUtils {

/// A time that names its zone (UTC or an offset) is shown on the device's clock, one without as it stands. An empty
/// text gives "-", and one that is no time is shown unchanged.
std::string FormatIsoDate(std::string_view text, std::string_view format = "yyyy-MM-dd HH:mm");
/// The date alone.
std::string FormatIsoDateShort(std::string_view text);

} // namespace Platform::Core::PlatformDateUtils

namespace Platform::Core::PlatformWebUtils {

void OpenUrlInNewTab(std::string_view address);
/// A path only means something inside a hosting web page; here it is merely logged.
void OpenRelativeUrl(std::string_view path);

} // namespace Platform::Core::PlatformWebUtils
