#pragma once

#include "SlotIconView.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"
#include "kit/slot_controller/WinLines.h"

namespace Platform::Games::SL_FOXI {

/// Three reels with their win lines and diamonds. FreeSpinSymbols.cpp has what the free-spin symbol does on them.
class SlotController : public Controller::SlotController {
public:
    static SlotController& Build(const Cabinet& cabinet);
    using Controller::SlotController::SlotController;

    Routine StartSpin() override;
    void PopulateSlotMatrix(const Matrix& matrix) override;
    Routine StopSpin() override;

    /// With `waits` it ends after the pass of all lines; otherwise at once, and they play on until the next spin.
    Routine AnimateLineWins(std::vector<LineWin> lineWins, bool waits);

    void StartDiamondTriggered(const std::vector<std::string>& positions);
    Routine PlayDiamondTriggeredCycle(std::vector<std::string> positions);
    void PlayDiamondIdle(const std::string& position);

    /// The symbols fly to the centre and back. `onThirdPlayStart` is called even when there are none.
    Routine PlayFreeSpinTriggeredSequence(std::function<void()> onThirdPlayStart);

private:
    SlotIconView* ViewAt(const std::string& position) const;
    void SetDarkOverlay(bool on) { darkOverlay->SetActive(on); }
    Routine WinPresentation();
    void WinLoopAfterSync();

    static SlotIconView* FreeSpinIconOf(const Strip& strip);
    Routine FreeSpinSymbolChain();
    Routine PlayExtraColumnTeaser();
    Task<bool> ShowExtraColumn();
    Tween FadeExtraColumn(bool shown);
    void HideExtraColumn();
    Routine PlayTriggered(Ref<SlotIconView> cell, int times);

    Ref<WinLines> winLines;
    Ref<Node> darkOverlay, animationOverlayParent, extraColumn;
    Ref<Strip> extraColumnReel;
    RoutineHandle scatterChain;
    bool holdsResult = false;
};

} // namespace Platform::Games::SL_FOXI
