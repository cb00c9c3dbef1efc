#pragma once

#include "WildIconView.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"
#include "kit/slot_controller/WinLines.h"

namespace Platform::Games::SL_PEXU {

/// Five reels with golden symbols, the wild layer and the win lines.
class SlotController : public Controller::SlotController {
public:
    static SlotController& Build(const Cabinet& cabinet);
    using Controller::SlotController::SlotController;

    Routine StartSpin() override;
    /// On the matrix that has been laid; everything else dims.
    void LayGold(const std::vector<GoldenPositions>& goldPositions);
    Routine HideGoldIcons();
    /// Column by column, over the turning reels.
    Routine PlayWildFeatureAnimations(std::vector<std::string> wildPositions);
    void ResetWildFeatureIcons();

    /// Ends after the pass of all lines.
    Routine PlaySyncedPass(const std::vector<LineWin>& lineWins);
    WinLines& Lines() const { return *winLines; }
    /// Lifts the dark that a spin's wins left, unless the line loop still plays on it.
    void QuietBoard();

private:
    void ToggleDarkFG(bool dark, bool forAll);
    std::optional<Cell> ReadWildPosition(const std::string& text) const;
    WildIconView& WildAt(Cell cell) const { return *WildMatrix.at(cell.col).at(cell.row); }

    Ref<WinLines> winLines;
    /// By column, then row.
    std::vector<std::vector<Ref<WildIconView>>> WildMatrix;
    std::vector<Ref<WildIconView>> activeWildFeatureIcons;
};

} // namespace Platform::Games::SL_PEXU
