#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Writes amounts in the pictures of a digit sheet: each digit becomes the tag of its glyph, "." the glyph 10 and ","
/// the glyph 11. The sheets hold nothing else, so any other character (a minus sign, a currency sign) is dropped, with
/// one warning in the life of the process. With `tint` the glyphs take the label's colour, so that the amount can be
/// recoloured and faded through it. The label needs the sheet (`Label::SetGlyphSheet`); a plain font shows the tags.
///
///     SpriteNumberFormatter::Format(1234.5)                   1, 11, 2, 3, 4, 10, 5
///     SpriteNumberFormatter::Apply(label, 12.5, 3, false, true)
class SpriteNumberFormatter {
public:
    static constexpr int DecimalPointSpriteIndex = 10;
    static constexpr int GroupSeparatorSpriteIndex = 11;

    /// At most `maxDecimals` decimals, trailing zeros and a bare point left out.
    static std::string Format(double value, int maxDecimals = 3, bool grouping = true, bool tint = false);
    /// Exactly `decimals` decimals.
    static std::string FormatFixed(double value, int decimals, bool grouping = true, bool tint = false);
    /// How many decimals `Format` would show.
    static int DecimalsUsed(double value, int maxDecimals = 3);
    /// The glyph tags of a number already written.
    static std::string Render(std::string_view plain, bool tint = false);
    static void AppendSprite(std::string& builder, int spriteIndex, bool tint);

    /// Nothing without a label.
    static void Apply(Label* text, double value, int maxDecimals = 3, bool grouping = true, bool tint = false);
    /// Formats once for both layouts' labels, whichever are given.
    static void Apply(Label* landscape, Label* portrait, double value, int maxDecimals = 3, bool grouping = true,
                      bool tint = false);
    static void ApplyFixed(Label* text, double value, int decimals, bool grouping = true, bool tint = false);
    /// Empties the label: no zero.
    static void Clear(Label* text);
    static void Clear(Label* landscape, Label* portrait);

private:
    static inline bool warnedUnsupportedCharacter = false;
};

} // namespace Kit
