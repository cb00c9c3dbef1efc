/*
 * Breaks shaped text into lines greedily and can then cut them to a room. Break fills the lines,
 * their total size and the split-word flag from scratch; Cut works on that result and keeps the
 * size in step with it. Both use the same measuring helpers. TightSize reads the first and last
 * line, so it needs Break to have run.
 */
#include "engine/text/TextLines.h"

namespace Engine {
namespace {

/// So that a box made exactly as wide as the text holds it despite rounding.
constexpr float slack = 0.02f;

void Measure(TextLine& line, const ShapedText& text, const TextStyle& style) {
    while (line.inkEnd > line.first && text[line.inkEnd - 1].isSpace) --line.inkEnd;
    line.width = 0;
    for (int i = line.first; i < line.inkEnd; ++i) line.width += text[i].advance;
    if (line.endsInEllipsis) line.width += text.Ellipsis().advance;
    else if (line.inkEnd > line.first) line.width -= style.letterSpacing * text[line.inkEnd - 1].size;

    line.size = line.first == line.end ? std::max(style.size, 0.0f) : 0;
    // A line of blanks alone takes its height from them; otherwise trailing blanks don't count, so
    // a large space at the end can't make the line taller.
    const int sizedEnd = line.inkEnd > line.first ? line.inkEnd : line.end;
    for (int i = line.first; i < sizedEnd; ++i) line.size = std::max(line.size, text[i].size);
}

Vec2 Stacked(Vec2 above, const TextLine& line, const TextStyle& style) {
    const float spacing = line.first > 0 ? style.lineSpacing : 0;
    return {std::max(above.x, line.width), above.y + (ShapedText::lineHeight + spacing) * line.size};
}

} // namespace

void TextLines::Break(const ShapedText& text, const TextStyle& style, float width) {
    lines.clear();
    size = {0, 0};
    splitsWord = false;
    int first = 0;
    int lastChance = 0;
    float pen = 0;
    const auto endLine = [&](int end, bool wrapped) {
        TextLine line{.first = first, .end = end, .inkEnd = end, .wrapped = wrapped};
        Measure(line, text, style);
        size = Stacked(size, line, style);
        lines.push_back(line);
        first = end;
        pen = 0;
    };

    for (int i = 0; i < text.Count();) {
        const ShapedText::Character& character = text[i];
        pen += character.advance;
        // A space never starts a new line but hangs past the edge. Requiring a character before
        // this one gives each line at least one, without which a very narrow width would loop
        // forever.
        if (pen - style.letterSpacing * character.size > width + slack && !character.isSpace && i > first) {
            // Goes back to just after the last allowed break, and the characters from there are
            // measured again on the new line.
            if (lastChance > first) i = lastChance;
            else splitsWord = true;
            endLine(i, true);
            continue;
        }
        ++i;
        if (character.breakAfter == ShapedText::Break::Allowed) lastChance = i;
        if (character.breakAfter == ShapedText::Break::Forced) endLine(i, false);
    }
    // Runs even with no characters left, so an empty text, or one ending in a line break, still
    // gets an empty last line.
    endLine(text.Count(), false);
}

void TextLines::Cut(const ShapedText& text, const TextStyle& style, Vec2 room) {
    while (lines.size() > 1 && TightSize().y > room.y + slack) {
        // Takes off exactly what Break added for this line, spacing included.
        size.y -= Stacked({0, 0}, lines.back(), style).y;
        lines.pop_back();
        lines.back().endsInEllipsis = true;
        lines.back().wrapped = false;
    }
    size.x = 0;
    for (TextLine& line : lines) {
        if (line.endsInEllipsis || line.width > room.x + slack) {
            const int uncutEnd = line.inkEnd;
            float left = room.x - text.Ellipsis().advance;
            // Keeps letters while they fit beside the ellipsis: in a room of 100 with an ellipsis
            // of 10, four letters of 20 stay. In too little room only the ellipsis remains.
            // Measure then drops spaces before it.
            for (line.inkEnd = line.first; line.inkEnd < uncutEnd; ++line.inkEnd)
                if ((left -= text[line.inkEnd].advance) < 0) break;
            line.endsInEllipsis = true;
            Measure(line, text, style);
        }
        size.x = std::max(size.x, line.width);
    }
}

Vec2 TextLines::TightSize() const { return {size.x, size.y - air * (lines.front().size + lines.back().size) / 2}; }

} // namespace Engine
