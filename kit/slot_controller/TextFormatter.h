#pragma once

#include "kit/Kit.h"

/// Amounts as plain texts, as the `<sprite=N>` tags of a glyph sheet, and in digit slots.
namespace Kit::Controller::TextFormatter {

/// Which glyph of a sheet is its decimal point. A sheet for fractions has its slash at 10.
enum class Point { At10, At11 };

/// How many of the first three decimals matter, and at least `least`.
int GetSignificantDecimals(double value, int least);
/// Two decimals, or three when the third matters.
std::string FormatMoney(double value);
std::string FormatMoneyFixed2(double value);
/// A symbol's pays for the paytable, a line each: the first multiplier pays five in a row, the next four, and so on.
/// `line` writes each from the count and the multiplier times `bet`, in that order, the amount as `FormatNumber`
/// writes it.
std::string FormatPaysByCount(std::span<const double> multipliers, double bet, std::string_view line);
/// Digits and the point; a sign is dropped.
std::string FormatSprite(double value, int decimals, Point point = Point::At10);
/// With its significant decimals.
std::string FormatSpriteAmount(double value, int leastDecimals, Point point = Point::At10);
std::string FormatSpriteFraction(int numerator, int denominator);
/// Writes the cents right-aligned, a character to a slot. Slots left over are hidden, and digits left over dropped.
void ApplyMoneyDigits(std::span<const Ref<Label>> slots, double value);

} // namespace Kit::Controller::TextFormatter
