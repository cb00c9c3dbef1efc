#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Core::CashbackTexts {

/// "999", "1.2K", "2.5M". With `isMin`, a tier that begins just above a round figure reads as it: 1001 is "1K".
std::string FormatCompactNumber(double value, bool isMin = false);
/// "1K to 5K", or "50K+" for the top tier.
std::string FormatBetTier(double min, std::optional<double> max);
/// Markup: the date on the device's clock, over a small grey time.
std::string FormatDateTime(std::string_view isoTime);

} // namespace Platform::Core::CashbackTexts
