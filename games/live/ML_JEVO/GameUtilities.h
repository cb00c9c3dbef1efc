#pragma once

// Helpers of the room that every part uses.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO::GameUtilities {

/// From 10000 on in thousands with "k": 12500 reads "12.5k", 250.75 reads "250.75", 9999 reads "9999".
std::string FormatCurrency(double amount);

/// A date and time of the server, or nothing when the text is none.
std::optional<TimePoint> ParseTimestamp(std::string_view text);
/// "28/12/2026 03:55 PM" on the device's clock; "Unknown" for nothing.
std::string FormatDateTime(const std::optional<TimePoint>& time);

} // namespace Platform::Games::ML_JEVO::GameUtilities
