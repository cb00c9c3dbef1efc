/*
 * Turns a label's text into characters with glyphs, advances and break marks, ready to be laid out
 * in lines. Shape reads the text into spans, splits these into characters, marks the breaks, then
 * gathers neighbours with the same face and span into runs and shapes each run as a whole.
 * Advances build up in ems and are scaled to design units in one pass afterwards, so whatever adds
 * to them in ems must come before that pass. Characters refer to their glyphs by index into one
 * shared list.
 */
#include "engine/text/ShapedText.h"

#include "engine/base/Log.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Unicode.h"

#include <linebreak.h>

#include <set>

namespace Engine {
namespace {

constexpr float tabWidth = 1;

// Logs a code point once for the life of the program, since labels may be shaped again and again.
// Only the first code point of the character is named.
void ReportMissingGlyph(std::u32string_view character) {
    static std::set<char32_t> reported;
    if (reported.insert(character.front()).second)
        Log::Fault("No font has a glyph for U+{:04X}", unsigned(character.front()));
}

// The result lives in a shared buffer that the next call overwrites, so use it up or copy from it
// before shaping anything else.
const std::vector<ShapedGlyph>& Shaped(const FontFace& face, std::u32string_view run, bool evenDigits) {
    static std::vector<ShapedGlyph> scratch;
    face.Shape(run, evenDigits, scratch);
    return scratch;
}

/// libunibreak's verdict on the gap after each code point.
const std::string& LineBreaks(std::u32string_view codes) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    static std::vector<utf32_t> input;
    static std::string breaks;
    // Version 1.1 aborts on U+FFFF and on the letters of flags, and predates most emoji. All break like ideographs.
    constexpr char32_t ideograph = 0x4e00;
    // Replaces code points one for one, so that an index into `breaks` is also an index into
    // `codes`.
    input.clear();
    for (const char32_t code : codes) input.push_back(code == 0xffff || code >= 0x1f000 ? ideograph : code);
    breaks.resize(codes.size());
    set_linebreaks_utf32(input.data(), input.size(), nullptr, breaks.data());
    return breaks;
}

// Width in ems at the fixed sprite height: a picture of 64 by 32 gets 1.1 * 64 / 32 = 2.2. The
// span must have a sprite set, as the log line reads it. A missing picture takes no room.
float InlineWidth(const TextSpan& span, std::span<const Sprite> sheet) {
    const Sprite* sprite = FindInlineSprite(span, sheet);
    if (!sprite) Log::Fault("A label has no picture for <sprite={}>", *span.sprite);
    return sprite ? ShapedText::spriteHeight * sprite->Size().x / sprite->Size().y : 0;
}

} // namespace

const Sprite* FindInlineSprite(const TextSpan& span, std::span<const Sprite> sheet) {
    // Indices come straight from the markup, so -1 for an unknown name or a number past the sheet
    // can arrive here.
    if (!span.sprite || *span.sprite < 0 || *span.sprite >= int(sheet.size())) return nullptr;
    const Sprite& sprite = sheet[std::size_t(*span.sprite)];
    return sprite.Size().y > 0 ? &sprite : nullptr;
}

void ShapedText::Shape(std::string_view text, const TextStyle& style, std::span<const Sprite> sheet,
                       std::string_view spriteNames) {
    if (style.markup) styled.ReadMarkup(text, spriteNames);
    else styled.ReadLiteral(text);
    // Touches only a to z, one code point for one, so the span starts stay valid.
    if (style.upperCase)
        for (char32_t& code : styled.codes)
            if (code >= U'a' && code <= U'z') code -= U'a' - U'A';
    capHeight = Fonts::Primary(style.font).CapHeight();
    glyphs.clear();
    SplitIntoCharacters(style);
    MarkBreaks();

    // A figure by itself gets digits of one width, so that it does not tremble while it counts.
    const bool evenDigits = !style.outsideText && std::ranges::none_of(styled.codes, Unicode::IsLetter);
    const FontFace* runFace = nullptr;
    std::size_t runStart = 0;
    // The extra pass at the end has no face and so flushes the last run. ChooseFace is called once
    // for each character because it may itself set an advance or add a glyph. Such a glyph lands
    // in `glyphs` ahead of the run still pending, which does no harm as each character keeps its
    // own first index.
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        const FontFace* face = i < characters.size() ? ChooseFace(i, style) : nullptr;
        if (face && face == runFace && characters[i].span == characters[runStart].span) continue;
        if (runFace) ShapeRun(*runFace, runStart, i, evenDigits);
        runFace = face;
        runStart = i;
    }
    for (Character& character : characters) {
        if (SpanOf(character).sprite) character.advance = InlineWidth(SpanOf(character), sheet);
        // From ems to design units: an advance of 0.5 with spacing 0.1 at size 40 becomes 24.
        // Characters without width, such as the later parts of a ligature, get no spacing either.
        if (character.advance > 0) character.advance = (character.advance + style.letterSpacing) * character.size;
    }
    if (style.ellipsis) {
        ellipsis = {.size = std::max(style.size, 0.0f)};
        ShapeAlone(ellipsis, style.font, U'…');
        ellipsis.advance *= ellipsis.size;
    }
    // Comes last so that the ellipsis glyph is included.
    for (const Glyph& glyph : glyphs) GlyphAtlas::Expect(*glyph.face, glyph.id);
}

void ShapedText::SplitIntoCharacters(const TextStyle& style) {
    characters.clear();
    for (std::size_t span = 0; span < styled.spans.size(); ++span) {
        const std::size_t end = span + 1 < styled.spans.size() ? styled.spans[span + 1].start : styled.codes.size();
        // The view ends with the span, which keeps a character from reaching into the next one. A
        // combining mark right after a tag therefore starts a character of its own.
        const std::u32string_view codes(styled.codes.data(), end);
        for (std::size_t at = styled.spans[span].start; at < end; at = Unicode::CharacterEnd(codes, at))
            characters.push_back({.source = std::uint32_t(at),
                                  .span = std::uint32_t(span),
                                  .size = styled.spans[span].Size(style.size),
                                  .isSpace = Unicode::IsSpace(codes[at])});
    }
}

void ShapedText::MarkBreaks() {
    if (characters.empty()) return;
    const std::string& breaks = LineBreaks(styled.codes);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::u32string_view codes = CodesOf(i, i + 1);
        Character& character = characters[i];
        // A number written in pictures holds together like any other.
        const bool betweenSprites =
            SpanOf(character).sprite && i + 1 < characters.size() && SpanOf(characters[i + 1]).sprite;
        // Only a newline forces a break; any other break that the library reports is merely
        // allowed. The verdict that counts is the one after the character's last code point.
        if (codes.back() == '\n') character.breakAfter = Break::Forced;
        else if (!betweenSprites && breaks[character.source + codes.size() - 1] != LINEBREAK_NOBREAK)
            character.breakAfter = Break::Allowed;
    }
}

// The code points of characters `first` up to but not including `end`. `first` must exist, while
// `end` may be the count.
std::u32string_view ShapedText::CodesOf(std::size_t first, std::size_t end) const {
    const std::size_t stop = end < characters.size() ? characters[end].source : styled.codes.size();
    return std::u32string_view(styled.codes).substr(0, stop).substr(characters[first].source);
}

/// Null for a character that needs no shaping, or is dealt with here.
const FontFace* ShapedText::ChooseFace(std::size_t index, const TextStyle& style) {
    Character& character = characters[index];
    const TextSpan& span = SpanOf(character);
    const std::u32string_view codes = CodesOf(index, index + 1);
    if (codes.front() == '\t') character.advance = tabWidth;
    if (span.sprite || Unicode::IsInvisible(codes.front())) return nullptr;

    // Bold switches the face for the body font only; other fonts keep their own.
    const Font font = span.bold && style.font == Font::Body ? Font::Bold : style.font;
    if (const FontFace* face = Fonts::Find(font, codes)) return face;
    // Text from outside can hold anything, so a gap in the fonts is reported only for the game's
    // own text.
    if (!style.outsideText && !span.escaped) ReportMissingGlyph(codes);
    ShapeAlone(character, font, Unicode::replacement);
    return nullptr;
}

// Hands each glyph to the last character that starts at or before its source. With characters at
// 10, 11 and 13, a glyph with source 2 stands for code point 12 and goes to the one at 11. The
// index only moves forward, so this relies on glyphs arriving in source order.
void ShapedText::ShapeRun(const FontFace& face, std::size_t first, std::size_t end, bool evenDigits) {
    std::size_t index = first;
    for (const ShapedGlyph& glyph : Shaped(face, CodesOf(first, end), evenDigits)) {
        while (index + 1 < end && characters[index + 1].source <= characters[first].source + glyph.source) ++index;
        Character& character = characters[index];
        if (character.glyphCount++ == 0) character.firstGlyph = std::uint32_t(glyphs.size());
        // Offsets count from the character's pen, so a second glyph is moved by the advance of
        // those before it.
        glyphs.push_back({&face, glyph.id, glyph.offset + Vec2(character.advance, 0)});
        character.advance += glyph.advance;
    }
}

// Gives the character exactly one glyph, outside any run. If no font is found for the code, the
// primary face still supplies something to draw.
void ShapedText::ShapeAlone(Character& character, Font font, char32_t code) {
    const FontFace* face = Fonts::Find(font, {&code, 1});
    if (!face) face = &Fonts::Primary(font);
    const ShapedGlyph glyph = Shaped(*face, {&code, 1}, false).at(0);
    character.firstGlyph = std::uint32_t(glyphs.size());
    character.glyphCount = 1;
    character.advance = glyph.advance;
    glyphs.push_back({face, glyph.id, glyph.offset});
}

} // namespace Engine
