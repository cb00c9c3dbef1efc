#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUNO::ServerAmountFormatter {

using namespace Kit;

/// Cut, never rounded, to three decimals, without trailing zeros: 0.1239 reads "0.123".
std::string Format(double amount);
/// Cut to that many decimals, 0 to 3, which it keeps: 7.2 with two reads "7.20".
std::string Format(double amount, int decimals);
/// The fewest decimals, 0 to 2, that show the amount as it is; else 3.
int GetDecimalPlaces(double amount);
/// A jackpot text as money: "1234.5" reads "$1,234.50"; a text that is no number stays as it is.
std::string FormatJackpot(const std::string& value);

} // namespace Platform::Games::SL_VUNO::ServerAmountFormatter
