#pragma once

#include "engine/text/ShapedText.h"

namespace Engine {

struct TextLine {
    /// Its characters, with the spaces and the line break that end it.
    int first = 0;
    int end = 0;
    /// Where those last blanks, or what an ellipsis cuts off, begin. The width stops there.
    int inkEnd = 0;
    float width = 0;
    /// The largest font size on it.
    float size = 0;
    /// Ended by the lack of room rather than by the text.
    bool wrapped = false;
    bool endsInEllipsis = false;
};

/// Shaped text broken into lines, in design units at the full font size.
struct TextLines {
    /// What a line box has above the capitals and below the descenders, in ems.
    static constexpr float air = 0.3f;

    /// Gives at least one line. A word that is wider than `width` by itself is split.
    void Break(const ShapedText& text, const TextStyle& style, float width);
    /// Drops the lines below `room`, shortens those wider than it, and marks where an ellipsis goes.
    void Cut(const ShapedText& text, const TextStyle& style, Vec2 room);
    /// The least box that holds the letters: `size` without the air above the first line and below the last.
    Vec2 TightSize() const;

    std::vector<TextLine> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

} // namespace Engine
