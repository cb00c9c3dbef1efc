#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

/// Cut, never rounded, to three decimals, without trailing zeros: 0.1239 reads "0.123".
std::string Format(double amount);
/// A jackpot text as money: "1234.5" reads "$1,234.50"; a text that is no number stays as it is.
std::string FormatJackpot(const std::string& value);

} // namespace Platform::Games::SL_VUNO::ServerAmountFormatter
