#pragma once

#include "engine/text/TextLines.h"

namespace Engine {

/// Shaped text fitted and aligned in a box. Places are in the box's own units. Carets count characters: caret `i` is
/// the gap before character `i`.
class TextLayout {
public:
    struct Line : TextLine {
        float baseline = 0;
        /// From the first pen to the end of the ink, and over the full line height.
        Rect box{};
    };

    struct Cell {
        float left = 0;
        float right = 0;
    };

    /// After a change of `text`, and whenever the box changes. `inkMargin` is how far, at the full font size, the ink
    /// reaches past the laid-out letters on each side: the shrink and the alignment keep that much room inside the box.
    void Arrange(const TextStyle& style, const Rect& box, Vec2 inkMargin = {0, 0});

    std::span<const Line> Lines() const { return lines; }
    const Cell& CellOf(int character) const { return cells[std::size_t(character)]; }
    /// The factor that auto-size put on every size.
    float Fit() const { return fit; }
    Rect Bounds() const;
    /// The least box around the letters: `Bounds` without the air above the first line and below the last.
    Rect LetterBounds() const;
    /// Whether the laid-out letters exceed the box.
    bool Overflows() const { return overflows; }

    /// The character under a point, or -1.
    int CharacterAt(Vec2 point) const;
    const Line& LineOfCaret(int caret) const;
    /// As high as its line, and without width.
    Rect CaretBox(int caret) const;
    /// The caret at the end of the line that still shows on it.
    int LastCaret(const Line& line) const;
    int NearestCaret(Vec2 point) const;

    ShapedText text;

private:
    void Shrink(const TextStyle& style, Vec2 room, Vec2 margins);
    void PlaceLine(const TextLine& measured, const TextStyle& style, const Rect& box, float top);

    TextLines broken;
    std::vector<Line> lines;
    std::vector<Cell> cells;
    float fit = 1;
    bool overflows = false;
};

} // namespace Engine
