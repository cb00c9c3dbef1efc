#pragma once

#include "kit/line_slot/LineImages.h"

namespace Kit::LineSlot {

struct LineCycleOptions {
    /// All the winning lines together, first.
    float togetherSeconds = 1.5f;
    /// Then each line alone, for this long, in the order of the lines' numbers.
    float holdSeconds = 1.5f;
    /// Once the lines have gone, together or alone, before the next show.
    float gapSeconds = 0;
    /// Each pass shows the lines together and then each alone, and the cycle ends after so many. With none they show
    /// together once, and then each alone until the routine is stopped.
    int passes = 0;
    /// Otherwise the cycle ends after the lines have shown together.
    bool loopsLines = true;
    /// As each line shows alone, and as it goes again: for a game that shows that line's win beside it.
    std::function<void(const Win& win, bool shown)> onLineAlone = {};
    /// Each line alone shows by `LineImages::ShowLineApart`, so that a line button pointed at meanwhile shows and hides
    /// only its own; otherwise by `ShowLine`, as the buttons do.
    bool aloneApart = false;
    /// The cell that animates for a place of the grid, for a game that shows some of them on reels of its own;
    /// otherwise the grid's.
    std::function<SymbolCell&(Cell cell)> cellOf = {};
};

/// The positions of a win over the first `count` reels, for `LineImages::CellsOf`.
std::vector<Json> FirstReels(int count);

/// The cycle of a spin's winning lines: all of them together, their cells animating, then each alone in turn until the
/// routine is stopped. Only the number of a win's positions counts: the reels from the left that it covers. A line
/// that two wins name shows once among all of them together and twice alone, each time with the cells of the last.
///
///     RestartRoutine(PaylineRoutine, CyclePaylines(*lines, *reels, result.wins, {.loopsLines = !triggered}));
Routine CyclePaylines(LineImages& lines, Reels& reels, std::vector<Win> wins, LineCycleOptions options = {});

/// The same cycle for a game that draws no lines: each win is the cells that it lights, which `light` switches on
/// and off one by one, and the wins show alone in the order given. `onLineAlone` and `cellOf` are not asked.
///
///     RestartRoutine(lineCycle, CyclePaylines(cells, [this](Cell cell, bool on) { Light(cell, on); }, {.passes = 5}));
Routine CyclePaylines(std::vector<std::vector<Cell>> wins, std::function<void(Cell cell, bool on)> light,
                      LineCycleOptions options = {});

struct CombinationCycleOptions {
    /// How long each combination shows, its cells animating.
    float showSeconds = 2;
    /// Once its symbols have come to rest, how long what the game drew round them stays before `hidden`.
    float restSeconds = 0;
    /// Between one pass and the next; 0 for the next frame.
    float passSeconds = 0;
    /// Asked after each pass: the cycle ends there.
    std::function<bool()> endsAfterPass = {};
    /// As a combination shows, once its cells have started, and as it goes.
    std::function<void(const WaysWin& win)> shown = {}, hidden = {};
    /// After every pass, before the cycle ends or goes round again.
    std::function<void()> passed = {};
};

/// The cycle of a spin's ways wins: one combination at a time, its cells animating (`SymbolCell::StartAnimation`
/// without its box), in order, round and round until the routine is stopped or a pass `endsAfterPass`. Stopping it
/// leaves the cells of the combination on show as they are.
///
///     RestartRoutine(AnimationToggleRoutine, CycleCombinations(*reels, winningCombinations, {.restSeconds = 0.2f}));
Routine CycleCombinations(Reels& reels, std::vector<WaysWin> wins, CombinationCycleOptions options);

} // namespace Kit::LineSlot
