/*
 * Plays the winning lines' cells as routines. The synced pass and both loops go through Play,
 * which starts a line's cells and ends once the last has finished. StartLoop picks the loop by the
 * number of lines, and either loop runs until it is stopped from outside.
 */
#include "kit/slot_controller/WinLines.h"

namespace Kit::Controller {

Routine WinLines::PlaySyncedPass() {
    WinLine all = IsSingleLine() ? lines.front() : WinLine{};
    // With several lines, cells A, B and B, C merge into A, B, C; the blank line's null amountCell
    // then matches none of them.
    all.cells.clear();
    for (const WinLine& line : lines)
        for (const Ref<WinCell>& cell : line.cells)
            if (std::ranges::count(all.cells, cell) == 0) all.cells.push_back(cell);
    return Play(std::move(all), true);
}

Routine WinLines::Play(WinLine line, bool isSyncedPass) {
    std::vector<RoutineHandle> playing;
    for (const Ref<WinCell>& cell : line.cells) {
        if (!isSyncedPass) onLoopCell.Raise();
        const auto amount = cell == line.amountCell ? std::optional(line.amount) : std::nullopt;
        playing.push_back(StartRoutine(cell->PlayWinIteration(amount, isSyncedPass)));
    }
    // Awaited only after all have started, so that the cells play together.
    for (const RoutineHandle& cell : playing) co_await cell;
}

void WinLines::StartLoop() {
    if (!lines.empty()) loop = StartRoutine(IsSingleLine() ? SingleLineLoop() : PerLineLoop());
}

Routine WinLines::SingleLineLoop() {
    while (true) {
        co_await WaitRealtime(betweenLineDelay);
        co_await Play(lines.at(0), false);
    }
}

Routine WinLines::PerLineLoop() {
    ResetLines();
    // StartLoop's check for empty lines keeps this modulo from dividing by zero.
    for (std::size_t index = 0;; index = (index + 1) % lines.size()) {
        co_await Play(lines.at(index), false);
        co_await WaitRealtime(betweenLineDelay);
        StopAnimateLineWin(lines.at(index));
    }
}

void WinLines::ResetLines() {
    for (const WinLine& line : lines) StopAnimateLineWin(line);
}

void WinLines::StopAnimateLineWin(const WinLine& line) {
    for (const Ref<WinCell>& cell : line.resetCells) cell->ResetLineAnim();
}

} // namespace Kit::Controller
