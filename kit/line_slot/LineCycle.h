#pragma once

#include "kit/line_slot/LineImages.h"

namespace Kit::LineSlot {

struct LineCycleOptions {
    /// All the winning lines together, first.
    float togetherSeconds = 1.5f;
    /// Then each line alone, for this long, in the order of the lines' numbers.
    float holdSeconds = 1.5f;
    /// Otherwise the cycle ends after the lines have shown together.
    bool loopsLines = true;
    /// As each line shows alone, and as it goes again: for a game that shows that line's win beside it.
    std::function<void(const Win& win, bool shown)> onLineAlone = {};
    /// The cell that animates for a place of the grid, for a game that shows some of them on reels of its own;
    /// otherwise the grid's.
    std::function<SymbolCell&(Cell cell)> cellOf = {};
};

/// The positions of a win over the first `count` reels, for `LineImages::CellsOf`.
std::vector<Json> FirstReels(int count);

/// The cycle of a spin's winning lines: all of them together, their cells animating, then each alone in turn until the
/// routine is stopped. Only the number of a win's positions counts: the reels from the left that it covers. A line
/// that two wins name shows once, with the cells of the last.
///
///     RestartRoutine(PaylineRoutine, CyclePaylines(*lines, *reels, result.wins, {.loopsLines = !triggered}));
Routine CyclePaylines(LineImages& lines, Reels& reels, std::vector<Win> wins, LineCycleOptions options = {});

} // namespace Kit::LineSlot
