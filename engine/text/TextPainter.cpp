/*
 * Draws a laid-out text as coats of quads, measures the ink those coats cover, and prepares the
 * glyph pictures they use. PaintText runs the painter over the whole layout up to three times, for
 * shadow, outline and letters. InkBounds repeats the painter's geometry with the glyphs' own
 * bounds and makes no quads. PlaceLetters walks the same characters only to request their
 * pictures. The three share rules for which characters count and where the ellipsis goes, so a
 * change to the painter's geometry or conditions usually has to be made in the others too.
 */
#include "engine/text/TextPainter.h"

#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// In ems.
constexpr float widestOutline = 0.2f;
// Sideways shift for each em of height, so the slant is a shear and not a rotation.
constexpr float italicSlant = 0.2f;
constexpr float underlineDrop = 0.11f;
constexpr float underlineThickness = 0.06f;

/// One coat of paint over the whole text. Lengths are in ems.
struct Coat {
    /// Without one, the letters' own colours.
    std::optional<Color> color = {};
    float spread = 0;
    float softness = 0;
    Vec2 offset{0, 0};
};

class Painter {
public:
    Painter(MeshBuilder& mesh, const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet,
            int visibleCharacters)
        : mesh(mesh), layout(layout), text(layout.text), style(style), sheet(sheet),
          visibleCharacters(visibleCharacters), pixel(mesh.PixelSize()) {}

    void Paint(const Coat& coat) {
        for (const TextLayout::Line& line : layout.Lines()) {
            // The line's box covers only its advances and line height, so one em is added around
            // it before the test; slants, outlines and shadows reach past the box.
            const float margin = line.size * layout.Fit();
            if (!mesh.IsVisible({line.box.min - margin, line.box.max + margin})) continue;
            // The count runs over the whole text, not the line. Once it is below the line's first
            // character, the loop draws nothing.
            const int end = std::min(line.inkEnd, visibleCharacters);
            for (int i = line.first; i < end; ++i) PaintCharacter(coat, text[i], layout.CellOf(i), line.baseline);
            // The ellipsis stands for the characters after the ink, so it appears only when the
            // count goes beyond them: with ink ending at 10, from 11 on.
            if (line.endsInEllipsis && visibleCharacters > line.inkEnd) PaintEllipsis(coat, line);
        }
    }

private:
    /// Where a character stands, and its font size as drawn.
    struct Pen {
        Vec2 origin;
        float size;
        float width;
    };

    void PaintEllipsis(const Coat& coat, const TextLayout::Line& line) {
        // A copy, so giving it the span of the last kept letter, for its colour and slant, leaves
        // the shared one alone. A sprite's span is not taken, since the sprite would be drawn
        // again with the ellipsis.
        ShapedText::Character ellipsis = text.Ellipsis();
        if (line.inkEnd > line.first && !text.SpanOf(text[line.inkEnd - 1]).sprite)
            ellipsis.span = text[line.inkEnd - 1].span;
        // The line's width already includes the ellipsis, so it is placed back from the right
        // edge.
        const float right = line.box.max.x;
        PaintCharacter(coat, ellipsis, {right - ellipsis.advance * layout.Fit(), right}, line.baseline);
    }

    void PaintCharacter(const Coat& coat, const ShapedText::Character& character, TextLayout::Cell cell,
                        float baseline) {
        const TextSpan& span = text.SpanOf(character);
        const float size = character.size * layout.Fit();
        // Also keeps PaintLetter from dividing by a size of zero.
        if (size <= 0 || span.alpha <= 0) return;
        const Pen pen{Vec2(cell.left, baseline) + coat.offset * size, size, cell.right - cell.left};

        for (const ShapedText::Glyph& glyph : text.GlyphsOf(character)) {
            const GlyphAtlas::Picture& picture = GlyphAtlas::Get(*glyph.face, glyph.id);
            if (!picture.texture) continue;
            const Rect box{picture.box.min + glyph.offset, picture.box.max + glyph.offset};
            // Colour pictures such as emoji carry their own colours, so they are drawn once, with
            // the letters, and skipped by the shadow and outline coats.
            if (!picture.isColor) PaintLetter(coat, span, pen, picture, box);
            else if (!coat.color) mesh.AddQuad(picture.texture, ToLocal(pen, box), picture.uv, Plain(span));
        }
        // Inline sprites and underlines belong to the letters' coat alone.
        if (coat.color) return;
        if (const Sprite* sprite = FindInlineSprite(span, sheet)) PaintSprite(span, pen, *sprite);
        if (span.underlined) PaintUnderline(span, pen);
    }

    void PaintLetter(const Coat& coat, const TextSpan& span, const Pen& pen, const GlyphAtlas::Picture& picture,
                     const Rect& box) {
        // Only as much of the field's rim as this coat can reach is drawn.
        const float reach = coat.spread + coat.softness + 1.5f * pixel / pen.size;
        // The share of the box cut from each side. If the field reaches 0.3 em out, the coat needs
        // 0.1 and the box is 1 em wide, 0.2 goes from the left and the right, and the corners move
        // to 0.2 and 0.8.
        const Vec2 trim = std::max(GlyphAtlas::reachOutside - reach, 0.0f) / box.Size();
        constexpr Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        MeshQuad quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 part = trim + corners[i] * (1.0f - 2.0f * trim);
            const Vec2 ems = box.min + part * box.Size();
            // Worked out at each corner's own height, which shears the quad about a third of the
            // capitals' height; the letter leans around its middle instead of drifting to the
            // right.
            const float slant = span.italic ? (ems.y - text.CapHeight() / 3) * italicSlant : 0;
            // Ems grow upwards while the picture's rows run downwards, hence the flipped second
            // coordinate. The texture corner uses the same trimmed part as the position, so
            // trimming doesn't stretch the letter.
            quad[i] = {pen.origin + (ems + Vec2(slant, 0)) * pen.size,
                       picture.uv.min + Vec2(part.x, 1 - part.y) * picture.uv.Size(),
                       coat.color ? *coat.color * Plain(span) : Ink(span, corners[i].x, ems.y / text.CapHeight())};
        }
        // Turns the coat's ems into the field's own terms: the spread becomes the level at which
        // the edge is drawn, the softness a fraction of the field's range.
        mesh.AddSdfQuad(
            picture.texture, quad,
            {GlyphAtlas::LevelAt(coat.spread), coat.softness / GlyphAtlas::fieldRange, GlyphAtlas::fieldSlope});
    }

    void PaintSprite(const TextSpan& span, const Pen& pen, const Sprite& sprite) {
        // Fixes the height and lets the width follow the picture's proportions: at a height of 1
        // em, a sprite of 64 by 32 is 2 ems wide. It is then centred on the capitals, so a taller
        // one hangs below the baseline.
        const Vec2 size = sprite.Size() * (ShapedText::spriteHeight / sprite.Size().y);
        const Vec2 corner{0, (text.CapHeight() - size.y) / 2};
        mesh.AddSprite(sprite, ToLocal(pen, {corner, corner + size}), span.tintsSprite ? Solid(span) : Plain(span));
    }

    void PaintUnderline(const TextSpan& span, const Pen& pen) {
        const float top = pen.origin.y - underlineDrop * pen.size;
        // At least one pixel thick, so that small text doesn't lose its underline.
        const float bottom = top - std::max(underlineThickness * pen.size, pixel);
        // Spans the whole cell, widened spaces included, so the pieces under neighbouring
        // characters join into one line. The gradient is taken at the middle of the baseline.
        mesh.AddRect({{pen.origin.x, bottom}, {pen.origin.x + pen.width, top}}, Ink(span, 0.5f, 0));
    }

    static Rect ToLocal(const Pen& pen, const Rect& ems) {
        return {pen.origin + ems.min * pen.size, pen.origin + ems.max * pen.size};
    }

    static Color Plain(const TextSpan& span) { return Color::White.WithAlpha(span.alpha); }
    // The style's alpha is replaced by 1 because it is applied outside; keeping it here would fade
    // the text twice.
    Color Solid(const TextSpan& span) const { return span.color.value_or(style.color.WithAlpha(1)) * Plain(span); }

    Color Ink(const TextSpan& span, float across, float up) const {
        // A colour set on the span replaces both the style's colour and the gradient; otherwise
        // the two are multiplied.
        if (span.color || !style.gradient) return Solid(span);
        const TextGradient& corners = *style.gradient;
        // The height is clamped, so descenders keep the bottom colours and accents above the
        // capitals the top ones.
        return Solid(span) * Lerp(Lerp(corners.bottomLeft, corners.bottomRight, across),
                                  Lerp(corners.topLeft, corners.topRight, across), Clamp01(up));
    }

    MeshBuilder& mesh;
    const TextLayout& layout;
    const ShapedText& text;
    const TextStyle& style;
    std::span<const Sprite> sheet;
    int visibleCharacters;
    float pixel;
};

/// The shadow's coat spreads as far as the outline. The blur has to end inside the field: a wide one starts further in.
Coat ShadowCoat(const TextStyle& style, float outline) {
    const float reach = GlyphAtlas::reachOutside - 0.02f;
    const float softness = std::clamp(style.shadow.softness, 0.0f, reach);
    // The blur takes its room first and the spread gets the rest: with a reach of 0.28, a softness
    // of 0.2 and an outline of 0.11, the spread is only 0.08.
    return {style.shadow.color, std::min(outline, reach - softness), softness, style.shadow.offset};
}

float OutlineWidth(const TextStyle& style) { return std::clamp(style.outline.width, 0.0f, widestOutline); }

Rect Union(const Rect& a, const Rect& b) {
    // An empty box adds nothing; taken as it is, its corner at zero would pull the result towards
    // the origin.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Gathers the ink of a layout, character by character, as the painter lays it down.
class InkMeasure {
public:
    InkMeasure(const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet)
        : layout(layout), text(layout.text), sheet(sheet) {
        // The bare letters come first, then the shadow and outline under the same conditions as in
        // PaintText. The order doesn't matter here, as the boxes are merely joined.
        coats.push_back({});
        const float outline = OutlineWidth(style);
        if (style.shadow.color.a > 0) coats.push_back(ShadowCoat(style, outline));
        if (outline > 0 && style.outline.color.a > 0) coats.push_back({style.outline.color, outline});
    }

    // Adds to the box gathered so far, so each object is meant for one call.
    Rect Measure() {
        for (const TextLayout::Line& line : layout.Lines()) {
            for (int i = line.first; i < line.inkEnd; ++i) Add(text[i], layout.CellOf(i).left, line.baseline);
            if (!line.endsInEllipsis) continue;
            ShapedText::Character ellipsis = text.Ellipsis();
            if (line.inkEnd > line.first && !text.SpanOf(text[line.inkEnd - 1]).sprite)
                ellipsis.span = text[line.inkEnd - 1].span;
            Add(ellipsis, line.box.max.x - ellipsis.advance * layout.Fit(), line.baseline);
        }
        return ink;
    }

private:
    void Add(const ShapedText::Character& character, float left, float baseline) {
        const TextSpan& span = text.SpanOf(character);
        const float size = character.size * layout.Fit();
        if (size <= 0 || span.alpha <= 0) return;
        // In ems from the pen: what takes the outline and the shadow, and what is drawn only once.
        Rect letters{};
        Rect plain{};
        for (const ShapedText::Glyph& glyph : text.GlyphsOf(character)) {
            const Rect bounds = glyph.face->Bounds(glyph.id);
            if (bounds.IsEmpty()) continue;
            const Rect placed{bounds.min + glyph.offset, bounds.max + glyph.offset};
            // Colour glyphs join the sprites and underlines, which get neither outline nor shadow.
            if (glyph.face->IsColor()) plain = Union(plain, placed);
            else letters = Union(letters, span.italic ? Slanted(placed) : placed);
        }
        if (const Sprite* sprite = FindInlineSprite(span, sheet)) {
            const Vec2 drawn = sprite->Size() * (ShapedText::spriteHeight / sprite->Size().y);
            const Vec2 corner{0, (text.CapHeight() - drawn.y) / 2};
            plain = Union(plain, {corner, corner + drawn});
        }
        if (span.underlined) {
            // Both are at the full font size, so this is a width in ems; the fit comes in when the
            // box is placed.
            const float width = character.advance / character.size;
            plain = Union(plain, {{0, -underlineDrop - underlineThickness}, {width, -underlineDrop}});
        }

        const Vec2 pen{left, baseline};
        ink = Union(ink, Placed(plain, pen, size, {}));
        for (const Coat& coat : coats) ink = Union(ink, Placed(letters, pen, size, coat));
    }

    Rect Slanted(const Rect& box) const {
        // The extremes of the shear lie at the box's lower and upper edges. With capitals of 0.6
        // and a box from -0.2 to 0.7, they shift by -0.08 and 0.1. Taking the lesser and greater
        // also covers a box wholly above or below the pivot.
        const float bottom = (box.min.y - text.CapHeight() / 3) * italicSlant;
        const float top = (box.max.y - text.CapHeight() / 3) * italicSlant;
        return {{box.min.x + std::min(bottom, top), box.min.y}, {box.max.x + std::max(bottom, top), box.max.y}};
    }

    static Rect Placed(const Rect& ems, Vec2 pen, float size, const Coat& coat) {
        // Checked before spreading, which would otherwise give an empty box a size.
        if (ems.IsEmpty()) return {};
        const Vec2 origin = pen + coat.offset * size;
        return {origin + (ems.min - coat.spread) * size, origin + (ems.max + coat.spread) * size};
    }

    const TextLayout& layout;
    const ShapedText& text;
    std::span<const Sprite> sheet;
    std::vector<Coat> coats;
    Rect ink{};
};

} // namespace

Rect InkBounds(const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet) {
    return InkMeasure(layout, style, sheet).Measure();
}

void PaintText(MeshBuilder& mesh, const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet,
               int visibleCharacters) {
    Painter painter(mesh, layout, style, sheet, visibleCharacters);
    const float outline = OutlineWidth(style);
    // The coats go from back to front. One with a clear colour is skipped, which saves a pass over
    // the text.
    if (style.shadow.color.a > 0) painter.Paint(ShadowCoat(style, outline));
    if (outline > 0 && style.outline.color.a > 0) painter.Paint({style.outline.color, outline});
    painter.Paint({});
}

void PlaceLetters(const TextLayout& layout, int visibleCharacters) {
    const ShapedText& text = layout.text;
    const auto place = [&](const ShapedText::Character& character) {
        // The same test with which the painter skips a character, so no picture is made for what
        // isn't drawn.
        if (character.size * layout.Fit() <= 0 || text.SpanOf(character).alpha <= 0) return;
        // Called only for its effect of making the picture; the result is fetched again when
        // painting.
        for (const ShapedText::Glyph& glyph : text.GlyphsOf(character)) GlyphAtlas::Get(*glyph.face, glyph.id);
    };
    for (const TextLayout::Line& line : layout.Lines()) {
        const int end = std::min(line.inkEnd, visibleCharacters);
        for (int i = line.first; i < end; ++i) place(text[i]);
        if (line.endsInEllipsis && visibleCharacters > line.inkEnd) place(text.Ellipsis());
    }
}

} // namespace Engine
