/*
 * Turns a number into glyph tags in two steps: `FormatNumber` writes it as plain text by a
 * pattern, then `Render` swaps each character for its tag. The two ways of formatting differ only
 * in the mark that the pattern uses for decimals. The calls that take labels add a null check and
 * pass the finished tags on. The one state kept between calls is the flag that limits the warning
 * about dropped characters.
 */
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Kit {
namespace {

// A '#' decimal shows only when needed and a '0' decimal is written regardless: (true, 2, '0')
// gives "#,0.00", (false, 3, '#') gives "0.###". A count below 1 adds no point, which also keeps a
// negative one from the cast to `size_t`.
std::string Pattern(bool grouping, int decimals, char mark) {
    std::string pattern = grouping ? "#,0" : "0";
    if (decimals >= 1) pattern += "." + std::string(std::size_t(decimals), mark);
    return pattern;
}

} // namespace

std::string SpriteNumberFormatter::Format(double value, int maxDecimals, bool grouping, bool tint) {
    return Render(FormatNumber(value, Pattern(grouping, maxDecimals, '#')), tint);
}

std::string SpriteNumberFormatter::FormatFixed(double value, int decimals, bool grouping, bool tint) {
    return Render(FormatNumber(value, Pattern(grouping, decimals, '0')), tint);
}

// Counts in the written text rather than in the value, so rounding agrees with `Format`: 2.25 is
// written "2.25", four characters with the point at 1, and 4 - 1 - 1 = 2.
int SpriteNumberFormatter::DecimalsUsed(double value, int maxDecimals) {
    if (maxDecimals <= 0) return 0;
    const std::string plain = FormatNumber(value, Pattern(false, maxDecimals, '#'));
    const std::size_t point = plain.find('.');
    return point == std::string::npos ? 0 : int(plain.size() - point - 1);
}

void SpriteNumberFormatter::AppendSprite(std::string& builder, int spriteIndex, bool tint) {
    builder += "<sprite=";
    builder += std::to_string(spriteIndex);
    if (tint) builder += " tint=1";
    builder += '>';
}

std::string SpriteNumberFormatter::Render(std::string_view plain, bool tint) {
    std::string glyphs;
    // The longest plain tag, such as "<sprite=10>", has 11 characters. A tint adds 7 more to each,
    // so tinted text may outgrow this.
    glyphs.reserve(plain.size() * 11);
    for (const char character : plain) {
        if (character >= '0' && character <= '9') AppendSprite(glyphs, character - '0', tint);
        else if (character == ',') AppendSprite(glyphs, GroupSeparatorSpriteIndex, tint);
        else if (character == '.') AppendSprite(glyphs, DecimalPointSpriteIndex, tint);
        else if (!std::exchange(warnedUnsupportedCharacter, true))
            Log::Warning("[SpriteNumberFormatter] '{0}' in \"{1}\" has no glyph in the custom number sheets and was "
                         "dropped. These sheets carry digits, '.' and ',' only — no minus sign and no currency symbol.",
                         character, plain);
    }
    return glyphs;
}

void SpriteNumberFormatter::Apply(Label* text, double value, int maxDecimals, bool grouping, bool tint) {
    if (text) text->SetText(Format(value, maxDecimals, grouping, tint));
}

void SpriteNumberFormatter::Apply(Label* landscape, Label* portrait, double value, int maxDecimals, bool grouping,
                                  bool tint) {
    // Returning before formatting means that a call without labels cannot use up the single
    // warning.
    if (!landscape && !portrait) return;
    const std::string glyphs = Format(value, maxDecimals, grouping, tint);
    for (Label* text : {landscape, portrait})
        if (text) text->SetText(glyphs);
}

void SpriteNumberFormatter::ApplyFixed(Label* text, double value, int decimals, bool grouping, bool tint) {
    if (text) text->SetText(FormatFixed(value, decimals, grouping, tint));
}

void SpriteNumberFormatter::Clear(Label* text) {
    if (text) text->SetText("");
}

void SpriteNumberFormatter::Clear(Label* landscape, Label* portrait) {
    Clear(landscape);
    Clear(portrait);
}

} // namespace Kit
