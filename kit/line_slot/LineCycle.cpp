/*
 * Lights winning lines and cells in turn, as routines that run across many frames. Both
 * `CyclePaylines` overloads reduce their wins to two callbacks, one for all wins together and one
 * for a single win, and leave the timing to `Cycle`. `CycleCombinations` has a loop of its own and
 * tells its caller as wins show and hide and as a pass ends. Wins and options are taken by value,
 * so that they live in the routine's frame through the waits.
 */
#include "kit/line_slot/LineCycle.h"

namespace Kit::LineSlot {

std::vector<Json> FirstReels(int count) {
    std::vector<Json> reels;
    for (int reel = 0; reel < count; ++reel) reels.emplace_back(reel);
    return reels;
}

namespace {

// The timing of every line cycle: `together` shows all the lines or hides them, `alone` one of `count` lines in turn.
Routine Cycle(std::function<void(bool on)> together, int count, std::function<void(int index, bool on)> alone,
              LineCycleOptions options) {
    for (int pass = 0; options.passes <= 0 || pass < options.passes; ++pass) {
        if (pass == 0 || options.passes > 0) {
            together(true);
            co_await Wait(options.togetherSeconds);
            together(false);
            if (options.gapSeconds > 0) co_await Wait(options.gapSeconds);
        }
        // Without the loop over single lines the cycle ends here, whatever `passes` says. The
        // check for no lines also keeps an endless cycle from turning without a wait.
        if (!options.loopsLines || count == 0) co_return;
        for (int index = 0; index < count; ++index) {
            alone(index, true);
            co_await Wait(options.holdSeconds);
            alone(index, false);
            if (options.gapSeconds > 0) co_await Wait(options.gapSeconds);
        }
    }
}

} // namespace

Routine CyclePaylines(LineImages& images, Reels& grid, std::vector<Win> wins, LineCycleOptions options) {
    const Ref<LineImages> lines(images);
    const Ref<Reels> reels(grid);
    std::map<int, std::vector<Cell>> coordinates;
    std::map<int, Win> lastWins;
    // Each win's line in the order of the lines' numbers, a line that two wins name as often as they do.
    std::vector<int> order;
    for (const Win& win : wins) {
        order.push_back(win.line);
        lastWins[win.line] = win;
        // Only the number of positions counts: 3 of them stand for reels 0, 1 and 2.
        coordinates[win.line] = lines->CellsOf(win.line, FirstReels(int(win.positions.size())));
    }
    std::ranges::sort(order);
    // The lambdas refer to this routine's locals, which stay alive because `Cycle` is awaited
    // here.
    const auto show = [&](int line, bool on, bool alone = false) {
        if (alone && options.aloneApart) lines->ShowLineApart(line, on);
        else lines->ShowLine(line, on);
        for (const Cell cell : coordinates[line]) {
            SymbolCell& symbol = options.cellOf ? options.cellOf(cell) : reels->At(cell);
            if (on) symbol.StartAnimation();
            else symbol.StopAnimation();
        }
    };
    co_await Cycle(
        [&](bool on) {
            // Going through the map shows a line once, even when two wins name it.
            for (const auto& [line, cells] : coordinates) show(line, on);
        },
        int(coordinates.empty() ? 0 : order.size()),
        [&](int index, bool on) {
            show(order[index], on, true);
            if (options.onLineAlone) options.onLineAlone(lastWins[order[index]], on);
        },
        options);
}

Routine CyclePaylines(std::vector<std::vector<Cell>> wins, std::function<void(Cell cell, bool on)> light,
                      LineCycleOptions options) {
    const auto show = [&](const std::vector<Cell>& cells, bool on) {
        for (const Cell cell : cells) light(cell, on);
    };
    co_await Cycle(
        [&](bool on) {
            // A cell that belongs to several wins is lit, and put out, once for each of them.
            for (const std::vector<Cell>& cells : wins) show(cells, on);
        },
        int(wins.size()), [&](int index, bool on) { show(wins[index], on); }, options);
}

Routine CycleCombinations(Reels& grid, std::vector<WaysWin> wins, CombinationCycleOptions options) {
    const Ref<Reels> reels(grid);
    while (true) {
        for (const WaysWin& win : wins) {
            for (const Cell cell : win.cells) reels->At(cell).StartAnimation(false);
            if (options.shown) options.shown(win);
            co_await Wait(options.showSeconds);
            for (const Cell cell : win.cells) reels->At(cell).StopAnimation();
            if (options.restSeconds > 0) co_await Wait(options.restSeconds);
            // Called after the rest, not as the animation stops.
            if (options.hidden) options.hidden(win);
        }
        if (options.passed) options.passed();
        // Asked only between passes, so a pass under way is shown to its end. Without this
        // callback the loop does not end by itself.
        if (options.endsAfterPass && options.endsAfterPass()) co_return;
        // Some wait is needed in each pass: with no wins and no pause, the loop would otherwise
        // never hand control back.
        if (options.passSeconds > 0) co_await Wait(options.passSeconds);
        else co_await NextFrame();
    }
}

} // namespace Kit::LineSlot
