#pragma once

#include "kit/Kit.h"

namespace Kit::AndarBahar {

/// "950", "12.50", and from 10000 in thousands: "12.5k".
std::string FormatAmount(double amount);
/// "alexander" reads "A***der".
std::string FormatPlayerName(std::string_view fullName);
/// The date over the time, on the player's own clock when the text names a zone.
std::string FormatBetTime(std::string_view text);
/// A whole percentage, with halves to the even one.
int Share(int part, int whole);

} // namespace Kit::AndarBahar
