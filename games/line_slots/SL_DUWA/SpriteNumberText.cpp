/*
 * Turns an amount into trimmed text of at most three decimals and hands it to the picture digits.
 */
#include "SpriteNumberText.h"

#include <cmath>

namespace Platform::Games::SL_DUWA {

std::string SpriteNumberText::FormatNumber(double value) {
    const double thousandths = std::nearbyint(std::abs(value) * 1000);
    std::string text = fmt::format("{:.3f}", thousandths / 1000);
    while (text.back() == '0') text.pop_back();
    // The point ends the trimming above, so 100.000 becomes 100, not 1.
    if (text.back() == '.') text.pop_back();
    return text;
}

void SpriteNumberText::SetNumber(double value) {
    currentValue = value;
    digits.SetText(FormatNumber(value));
}

} // namespace Platform::Games::SL_DUWA
