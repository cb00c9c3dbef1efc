#pragma once

#include "kit/slot_controller/SlotCell.h"

namespace Kit::Controller {

/// A winning line, in the cells of the board.
struct WinLine {
    std::vector<Ref<WinCell>> cells;
    /// Which of them shows the amount, if any.
    Ref<WinCell> amountCell;
    double amount = 0;
    /// Which of them go quiet when the line's turn is over.
    std::vector<Ref<WinCell>> resetCells;
};

/// Shows a spin's winning lines: all together once, and then one after another until the next spin. The game decides
/// what it waits for, and whether the loop follows.
class WinLines : public Component {
public:
    void SetLines(std::vector<WinLine> won) { lines = std::move(won); }
    bool IsSingleLine() const { return lines.size() == 1; }

    /// A cell that lines share plays once. Only a single line shows its amount.
    Routine PlaySyncedPass();
    void StartLoop();
    bool IsLooping() const { return loop.IsRunning(); }
    void ResetLines();
    /// Ends whatever it plays, and leaves the cells as they are.
    void StopWinLoop() { StopAllRoutines(); }

    float betweenLineDelay = 0.25f;
    /// Each time the loop starts a cell of a line.
    Event<> onLoopCell;

private:
    Routine SingleLineLoop();
    Routine PerLineLoop();
    Routine Play(WinLine line, bool isSyncedPass);
    static void StopAnimateLineWin(const WinLine& line);

    std::vector<WinLine> lines;
    RoutineHandle loop;
};

} // namespace Kit::Controller
