#include "kit/line_slot/LineCycle.h"

namespace Kit::LineSlot {

std::vector<Json> FirstReels(int count) {
    std::vector<Json> reels;
    for (int reel = 0; reel < count; ++reel) reels.emplace_back(reel);
    return reels;
}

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
        coordinates[win.line] = lines->CellsOf(win.line, FirstReels(int(win.positions.size())));
    }
    const auto show = [&](int line, bool on) {
        lines->ShowLine(line, on);
        for (const Cell cell : coordinates[line]) {
            SymbolCell& symbol = options.cellOf ? options.cellOf(cell) : reels->At(cell);
            if (on) symbol.StartAnimation();
            else symbol.StopAnimation();
        }
    };
    for (const auto& [line, cells] : coordinates) show(line, true);
    co_await Wait(options.togetherSeconds);
    for (const auto& [line, cells] : coordinates) show(line, false);
    if (!options.loopsLines || coordinates.empty()) co_return;
    std::ranges::sort(order);
    while (true) {
        for (const int line : order) {
            show(line, true);
            if (options.onLineAlone) options.onLineAlone(lastWins[line], true);
            co_await Wait(options.holdSeconds);
            show(line, false);
            if (options.onLineAlone) options.onLineAlone(lastWins[line], false);
        }
    }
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
            if (options.hidden) options.hidden(win);
        }
        if (options.passed) options.passed();
        if (options.endsAfterPass && options.endsAfterPass()) co_return;
        if (options.passSeconds > 0) co_await Wait(options.passSeconds);
        else co_await NextFrame();
    }
}

} // namespace Kit::LineSlot
