#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// Marks a label that draws its numbers from the game's glyph sheet: digits at 0 to 9, the point at 10, the dollar at
/// 11 and a glyph named "x".
class SpriteAsset : public Component {
public:
    static constexpr bool copyable = true;
};

/// Gives the label the glyph sheet, and marks it so.
Label& UseGlyphs(Label& label);

/// Amounts, counts and multipliers as inline glyphs; for a label without glyphs of its own, as plain text.
namespace SpriteTextUtility {

/// Two decimals when forced; otherwise a whole number when it is within 0.001 of one.
std::string NumberText(double amount, bool forceTwoDecimals);
std::string FormatSpriteAmount(double amount, bool forceTwoDecimals, bool includeDollar);
std::string FormatWithSpriteAsset(double amount, const Label* label, bool includeDollar, bool forceTwoDecimals);
std::string FormatCount(int count);
std::string FormatCountWithSpriteAsset(int count, const Label* label);
std::string FormatTopTumbleWin(double amount, const Label* label, bool forceTwoDecimals);
/// The base win, a multiplication sign and the running multiplier.
std::string FormatTopTumbleWinFormula(double baseWin, int runningMultiplier, const Label* label);
/// Empty below 1.
std::string FormatBombMultiplier(int multiplier);
void AppendSpriteChars(std::string& builder, std::string_view source, bool includeDot);

} // namespace SpriteTextUtility
} // namespace Platform::Games::SL_TOKRA
