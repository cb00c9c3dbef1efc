/*
 * Fits shaped text into a box and answers where its characters and carets are. Arrange first lets
 * Shrink choose a factor and break the lines, then cuts them if the style asks for an ellipsis,
 * and finally has PlaceLine turn each one into a placed line and a cell per character. The broken
 * lines stay in units of the full font size, so every length taken from them is multiplied by the
 * factor. The queries read the placed lines and cells, and several take the first or last line, so
 * Arrange has to come before them.
 */
#include "engine/text/TextLayout.h"

#include <limits>

namespace Engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float tolerance = 0.5f;
// Each step halves the range: from 0.5 to 1, six steps leave the factor within 0.008 of the limit.
constexpr int searchSteps = 6;
/// How far a text shrinks merely to keep a long word in one piece.
constexpr float leastFitForWord = 0.7f;

float LeastFit(const TextStyle& style) {
    if (!style.autoSize || style.size <= 0) return 1;
    // A least size above the font size gives 1, which means no shrinking: 10 of 40 gives 0.25, but
    // 50 of 40 gives 1.
    if (style.minSize > 0) return std::min(style.minSize / style.size, 1.0f);
    return style.ellipsis ? 0.8f : 0.5f;
}

bool Exceeds(Vec2 size, Vec2 room) { return size.x > room.x + tolerance || size.y > room.y + tolerance; }

} // namespace

void TextLayout::Arrange(const TextStyle& style, const Rect& box, Vec2 inkMargin) {
    const Vec2 room{box.Width() > 0 ? box.Width() : unlimited, box.Height() > 0 ? box.Height() : unlimited};
    // Both margins of an axis, at the full font size; a box without room that way keeps none.
    const Vec2 margins{room.x < unlimited ? 2 * inkMargin.x : 0, room.y < unlimited ? 2 * inkMargin.y : 0};
    Shrink(style, room, margins);
    // Within the shrink's own tolerance, so that a size that the shrink took as fitting is never cut.
    if (style.ellipsis) broken.Cut(text, style, glm::max((room + tolerance) / fit - margins, 0.0f));
    overflows = text.Count() > 0 && Exceeds(broken.TightSize() * fit, room);

    // The letters are aligned in the box less the room that their ink needs beyond them, as far as there is room.
    const Vec2 spareRoom = glm::max(glm::min(room, Vec2(1e9f)) - broken.TightSize() * fit, 0.0f);
    const Vec2 inset = glm::min(margins * fit, spareRoom) / 2.0f;
    const Rect inner{box.min + inset, box.max - inset};
    // In a box that holds the letters but not the air around them, the letters are centred whatever their alignment:
    // the air of a small first line and a large last one differ.
    const float spare = inner.Height() - broken.size.y * fit;
    const bool snug = spare < 0 && box.Height() > 0 && !overflows;
    float top = inner.max.y;
    // TightSize begins half the air below the top of the first line, so that half is added back to
    // get from the letters' top to the line's.
    if (snug)
        top = inner.Center().y + (broken.TightSize().y / 2 + TextLines::air / 2 * broken.lines.front().size) * fit;
    else if (style.verticalAlign == VerticalAlign::Middle) top -= spare / 2;
    else if (style.verticalAlign == VerticalAlign::Bottom) top -= spare;

    lines.clear();
    // Characters of lines that the cut dropped get no place below and keep an empty cell at 0, so
    // CellOf stays valid for every character.
    cells.assign(std::size_t(text.Count()), {});
    for (const TextLine& line : broken.lines) {
        // The spacing follows the lower line's size, just as when the broken lines were measured;
        // otherwise the stack would not match the height that was fitted.
        if (!lines.empty()) top = lines.back().box.min.y - style.lineSpacing * line.size * fit;
        PlaceLine(line, style, inner, top);
    }
}

void TextLayout::Shrink(const TextStyle& style, Vec2 room, Vec2 margins) {
    const float least = LeastFit(style);
    if (!style.wrap) {
        broken.Break(text, style, unlimited);
        // Without wrapping the breaks don't depend on the factor, so one division finds it: 400 of
        // text and 20 of margins in a room of 210 give 0.5. The floor keeps an empty text from
        // dividing by zero.
        const Vec2 fits = room / glm::max(broken.TightSize() + margins, 1e-3f);
        fit = std::clamp(std::min(fits.x, fits.y), least, 1.0f);
        return;
    }

    // Tries the full size first, then the smallest size allowed for saving a word. If a word is
    // split even there, splitting is accepted and the full size gets a second chance. Only then
    // does the search begin. Each try overwrites both the factor and the broken lines.
    bool keepWords = true;
    const auto fitsAt = [&](float factor) {
        fit = factor;
        broken.Break(text, style, std::max(room.x / fit - margins.x, 0.0f));
        return !Exceeds((broken.TightSize() + margins) * fit, room) && !(keepWords && broken.splitsWord);
    };
    if (fitsAt(1) || least == 1) return;
    fitsAt(std::max(least, leastFitForWord));
    keepWords = !broken.splitsWord;
    if (!keepWords && fitsAt(1)) return;

    float good = least;
    float bad = 1;
    for (int step = 0; step < searchSteps; ++step) {
        const float middle = (good + bad) / 2;
        (fitsAt(middle) ? good : bad) = middle;
    }
    // The last try may have been one that failed, so the lines are broken again at the size
    // chosen. If nothing fitted, that is the least size.
    fitsAt(good);
}

void TextLayout::PlaceLine(const TextLine& measured, const TextStyle& style, const Rect& box, float top) {
    const float spare = box.Width() - measured.width * fit;
    int gaps = 0;
    if (spare > 0 && (style.align == Align::Flush || (style.align == Align::Justified && measured.wrapped)))
        for (int i = measured.first; i < measured.inkEnd; ++i) gaps += text[i].isSpace;

    float pen = box.min.x;
    if (style.align == Align::Center) pen += spare / 2;
    else if (style.align == Align::Right) pen += spare;

    const float size = measured.size * fit;
    const float bottom = top - ShapedText::lineHeight * size;
    const float right = gaps > 0 ? box.max.x : pen + measured.width * fit;
    // Puts the capitals midway in the line. With a top of 100, a bottom of 40 and capitals 35
    // high, the baseline is 52.5, which leaves 12.5 above and below them.
    lines.push_back({measured, (top + bottom - text.CapHeight() * size) / 2, {{pen, bottom}, {right, top}}});
    // Goes on past the ink, so that carets among the trailing blanks have cells too.
    for (int i = measured.first; i < measured.end; ++i) {
        const float widening = gaps > 0 && text[i].isSpace && i < measured.inkEnd ? spare / float(gaps) : 0;
        const float next = pen + text[i].advance * fit + widening;
        cells[std::size_t(i)] = {pen, next};
        pen = next;
    }
}

Rect TextLayout::Bounds() const {
    Rect bounds = lines.front().box;
    for (const Line& line : lines) bounds = {glm::min(bounds.min, line.box.min), glm::max(bounds.max, line.box.max)};
    return bounds;
}

Rect TextLayout::LetterBounds() const {
    Rect bounds = Bounds();
    bounds.min.y += TextLines::air / 2 * lines.back().size * fit;
    bounds.max.y -= TextLines::air / 2 * lines.front().size * fit;
    return bounds;
}

int TextLayout::CharacterAt(Vec2 point) const {
    for (const Line& line : lines) {
        if (!line.box.Contains(point)) continue;
        for (int i = line.first; i < line.inkEnd; ++i)
            if (point.x <= CellOf(i).right) return i;
    }
    return -1;
}

const TextLayout::Line& TextLayout::LineOfCaret(int caret) const {
    const auto line = std::ranges::upper_bound(lines, caret, {}, &Line::end);
    return line == lines.end() ? lines.back() : *line;
}

Rect TextLayout::CaretBox(int caret) const {
    const Line& line = LineOfCaret(caret);
    caret = std::clamp(caret, line.first, line.end);
    const float x = caret > line.first ? CellOf(caret - 1).right : line.box.min.x;
    return {{x, line.box.min.y}, {x, line.box.max.y}};
}

// The line is recognised by its address, so it has to be a reference into Lines, not a copy.
int TextLayout::LastCaret(const Line& line) const { return &line == &lines.back() ? line.end : line.end - 1; }

// A point above or below the text takes the first or last line. Within a line the caret passes a
// character once the point is beyond its middle: in a cell from 10 to 20, 16 lands after it and 15
// before.
int TextLayout::NearestCaret(Vec2 point) const {
    const Line* line = lines.data();
    while (line != &lines.back() && point.y < line->box.min.y) ++line;
    int caret = line->first;
    while (caret < LastCaret(*line) && point.x > (CellOf(caret).left + CellOf(caret).right) / 2) ++caret;
    return caret;
}

} // namespace Engine
