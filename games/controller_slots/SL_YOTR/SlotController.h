#pragma once

#include "SlotIconView.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YOTR {

/// The pauses before the third and the fifth reel land: a vampire on the second reel, a human on the fourth.
struct Anticipation {
    float beforeThird = 0;
    float beforeFifth = 0;
};
Anticipation CalculateDelay(const Matrix& matrix);

/// Five reels of three rows, the reel borders of the anticipation, and the markers of the vampire-human pairs.
class SlotController : public Controller::SlotController {
public:
    static SlotController& Build(const Cabinet& cabinet);
    using Controller::SlotController::SlotController;

    /// Keeps the server's matrix, which the reels take as they begin to stop, once every reel runs.
    void PopulateSlotMatrix(const Matrix& matrix) override;
    /// Starts the reels 0.1 s apart and ends 0.1 s after the last, without waiting for their first pass; a stop asked
    /// meanwhile starts the rest at once, and the spin goes on 0.35 s later. `whenRunning` is told at its end.
    Routine StartSpin() override;
    std::function<void()> whenRunning;
    /// Lands the reels 0.25 s apart (half that in turbo), and waits on the vampire and the human.
    Routine StopSpin() override;

    SlotIconView* ViewAt(Cell cell) const { return At<SlotIconView>(cell); }
    /// Dims the reels under what is lifted.
    void DisableIcons(bool on) { disableIconsPanel->SetActive(on); }
    void Lift(SlotIconView& view);
    /// The cells lifted or lit since the spin began, each once.
    void StopIconBlastAnimation();
    void OnlyChangeParent();
    void StopIconAnimation();

    void ActivateReelBorder(std::string_view type);
    void DeActivateReelBorder();

    /// Switches on the marker of each pair, by the reel of its first cell: red for the second reel, blue for the
    /// fourth.
    void FreeSpinVHAnim(const std::vector<std::string>& flat);
    /// Switches off the markers that the pairs no longer name.
    void CheckForVH(const std::vector<std::string>& flat);
    /// The frames of every marker that stands begin again from the first.
    void RestartMarkers();
    void HideMarkers();
    int ActiveVHCount = 0;

private:
    int RandomId(int reel) const override;
    void LayResult(const Matrix& matrix);

    Ref<Node> disableIconsPanel, lifted;
    std::array<Ref<ImageAnimation>, 2> reel_border;
    std::array<Ref<ImageAnimation>, 3> VHObjectsRed, VHObjectsBlue;
    std::vector<Ref<SlotIconView>> animatedIcons;
    Anticipation anticipation;
    std::optional<Matrix> answered;
};

} // namespace Platform::Games::SL_YOTR
