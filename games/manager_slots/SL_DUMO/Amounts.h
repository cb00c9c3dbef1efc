#pragma once

#include "Messages.h"

namespace Platform::Games::SL_DUMO {

/// "00.00" for nothing, else at most three decimals: 12.5, 3.142, 2.
std::string FormatStaticValue(double value);
/// Digits, the point and the comma as the glyphs of the amount sheets; any other character stays.
std::string FormatSpriteText(std::string_view input);
/// What a count towards that amount shows on its way: "0.0", "0.00" or "0.000".
std::string GetAnimationFormat(double resultAmount);
/// A step of a count-up towards `target`.
std::string CountText(double value, double target);
/// A coin's amount in digit glyphs, at most three decimals: 12.5 is 1, 2, 10, 5.
std::string CoinAmountText(double amount);
/// A cantina coin's spins: the lead glyph 10, then the digits.
std::string CantinaText(int value);
/// The multiplier as written on its coin: X2, X2.5.
std::string MultiplierText(double multiplier);

} // namespace Platform::Games::SL_DUMO
