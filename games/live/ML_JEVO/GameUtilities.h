#pragma once

// Helpers of the room that every part uses.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO::GameUtilities {

/// From 10000 on in thousands with "k": 12500 reads "12.5k", 250.75 reads "250.75", 9999 reads "9999".
std::string FormatCurrency(double amount);

} // namespace Platform::Games::ML_JEVO::GameUtilities
