/*
 * Turns text into glyph tags by looking each character up in a list whose order gives the glyph
 * numbers; the constructor takes that list from the sheet it sets on the label.
 */
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

std::string ToSpriteText(std::string_view text, std::string_view characters) {
    std::string markup;
    for (const char character : text) {
        const std::size_t index = characters.find(character);
        if (index != std::string_view::npos) markup += fmt::format("<sprite={}>", index);
        else if (character == '<') markup += EscapeMarkup("<");
        else markup += character;
    }
    return markup;
}

SpriteDigits::SpriteDigits(Label& shown, std::string_view sheetName) : label(shown) {
    const auto sheet = Assets::GetGlyphSheet(sheetName);
    shown.SetGlyphSheet(sheet);
    // Without a sheet the list stays empty, so no character is found there and digits stay text.
    if (sheet) characters = sheet->characters;
}

} // namespace Kit
