#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextStyle.h"

#include <span>

namespace Engine {

/// Text as a row of characters with their glyphs and widths, not yet broken into lines. Shaping again keeps its memory.
class ShapedText {
public:
    static constexpr float lineHeight = 1.2f;
    static constexpr float spriteHeight = 1.1f;

    struct Glyph {
        const FontFace* face;
        std::uint32_t id;
        /// From the character's pen, in ems.
        Vec2 offset;
    };

    enum class Break : char { Never, Allowed, Forced };

    /// What a reader counts as one. Lengths are in design units at the full font size.
    struct Character {
        /// Indices of its first code point, its span, and its glyphs.
        std::uint32_t source = 0;
        std::uint32_t span = 0;
        std::uint32_t firstGlyph = 0;
        std::uint32_t glyphCount = 0;
        float size = 0;
        /// To the next pen, with the letter spacing.
        float advance = 0;
        Break breakAfter = Break::Never;
        bool isSpace = false;
    };

    void Shape(std::string_view text, const TextStyle& style, std::span<const Sprite> sheet = {},
               std::string_view spriteNames = {});

    int Count() const { return int(characters.size()); }
    const Character& operator[](int index) const { return characters[std::size_t(index)]; }
    const TextSpan& SpanOf(const Character& character) const { return styled.spans[character.span]; }
    std::span<const Glyph> GlyphsOf(const Character& character) const {
        return std::span(glyphs).subspan(character.firstGlyph, character.glyphCount);
    }
    const StyledText& Styled() const { return styled; }
    /// Only with a style that has `ellipsis`.
    const Character& Ellipsis() const { return ellipsis; }
    /// In ems.
    float CapHeight() const { return capHeight; }

private:
    void SplitIntoCharacters(const TextStyle& style);
    void MarkBreaks();
    std::u32string_view CodesOf(std::size_t first, std::size_t end) const;
    const FontFace* ChooseFace(std::size_t index, const TextStyle& style);
    void ShapeRun(const FontFace& face, std::size_t first, std::size_t end, bool evenDigits);
    void ShapeAlone(Character& character, Font font, char32_t code);

    StyledText styled;
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    Character ellipsis;
    float capHeight = 0;
};

/// Null for a span that is no picture, or one that the sheet lacks.
const Sprite* FindInlineSprite(const TextSpan& span, std::span<const Sprite> sheet);

} // namespace Engine
