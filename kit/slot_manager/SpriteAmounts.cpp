/*
 * Writes numbers as markup that picks pictures from a glyph sheet, and reads such markup, or plain
 * digits, back into a number. Both directions share one table. The numeric overloads format first
 * and then pass through the text overload.
 */
#include "kit/slot_manager/SpriteAmounts.h"

#include <charconv>

namespace Kit::Managed {
namespace {

// A character's place here is its glyph index: '7' is 7, the point 10, the comma 11.
constexpr std::string_view glyphs = "0123456789.,+";
constexpr std::string_view tagStart = "<sprite index=";

} // namespace

std::string ToSpriteString(std::string_view text, int plusGlyph) {
    std::string markup;
    for (const char character : text) {
        const std::size_t index = character == '+' ? std::size_t(plusGlyph) : glyphs.find(character);
        if (index != std::string_view::npos) markup += fmt::format("<sprite index={0}>", index);
    }
    return markup;
}

std::string ToSpriteString(double amount, std::string_view format) {
    return ToSpriteString(FormatNumber(amount, format));
}

std::string ToSpriteString(int count) { return ToSpriteString(std::to_string(count)); }

double FromSpriteString(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // An end of 0 marks a plain character, taken as it is. A '<' that is never closed ends the
        // reading, so "1<sprite index=3" gives 1.
        const std::size_t end = text.front() == '<' ? text.find('>') : 0;
        if (end == std::string_view::npos) break;
        if (end == 0) {
            plain += text.front();
        } else if (text.starts_with(tagStart)) {
            const int index = ParseInt(text.substr(tagStart.size(), end - tagStart.size())).value_or(-1);
            if (index >= 0 && index < std::ssize(glyphs)) plain += glyphs[index];
        }
        text.remove_prefix(end + 1);
    }
    // from_chars takes neither grouping commas nor a leading plus.
    std::erase(plain, ',');
    if (plain.starts_with('+')) plain.erase(0, 1);
    double value = 0;
    const char* last = plain.data() + plain.size();
    // The whole text must be consumed: "12 apples" stops at the space and gives 0.
    return std::from_chars(plain.data(), last, value).ptr == last ? value : 0;
}

Label& AmountLabel(Node& parent, std::string name, Vec2 at, Vec2 size) {
    const TextStyle style{.font = Font::Display, .size = size.y * 0.8f, .minSize = size.y * 0.2f, .markup = true};
    Label& label = Text(parent, std::move(name), {.at = at, .size = size, .markup = true, .style = style});
    label.SetGlyphSheet(Assets::GetGlyphSheet("digits"));
    return label;
}

} // namespace Kit::Managed
