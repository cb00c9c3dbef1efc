/*
 * Draws what is left of a free-spin run as a bar with a handle at its edge and a number beside it.
 * `Build` makes the pictures under the free-spin board and hands them to the component, so the
 * board and its number label must already be set in the controls. Later updates write the number
 * at once and slide fill and handle together through `MoveTo`.
 */
#include "kit/line_slot/FreeSpinBar.h"

namespace Kit::LineSlot {

// The bar's own units run from its left end.
FreeSpinBar& FreeSpinBar::Build(const Controls& controls, const FreeSpinBarOptions& options) {
    Node& board = *controls.FSBoard_Object;
    Node& track = board.AddChild("Track", {.at = options.at});
    track.SetScale(options.scale);
    // Bar and handle begin in the full position: a value of 1, and x = 20 + 490 = 510.
    Image& bar = ProgressBar(track, "Bar", {.anchor = Anchor::Left, .at = {left, 0}, .size = {width, 26}, .value = 1});
    Image& handle = Picture(track, "Handle", {.at = {left + width, 0}, .size = {70, 70}, .sprite = "bar-handle"});
    return board.Add<FreeSpinBar>(bar, handle.GetNode(), *controls.FSnum_text);
}

FreeSpinBar::FreeSpinBar(Image& freeSpinBar, Node& freeSpinBarHandle, Label& freeSpinCount)
    : freeSpinBar(freeSpinBar), freeSpinBarHandle(freeSpinBarHandle), freeSpinCount(freeSpinCount) {}

void FreeSpinBar::StartFreeSpins(int count) {
    MoveTo(1, 0.2f);
    freeSpinCount->SetText(std::to_string(count));
}

void FreeSpinBar::UpdateFreeSpinData(float fraction, int spinsLeft) {
    MoveTo(std::clamp(fraction, 0.0f, 1.0f), 0.5f);
    freeSpinCount->SetText(std::to_string(spinsLeft));
}

void FreeSpinBar::MoveTo(float fraction, float seconds) {
    // Both running moves end first, or they would go on writing against the new ones. The fill
    // then sets out from wherever it stood.
    filling.Kill();
    sliding.Kill();
    filling = Tweens::Number(this, freeSpinBar->FillAmount(), fraction, seconds, [this](double amount) {
                  freeSpinBar->SetFillAmount(float(amount));
              }).SetEase(Ease::Linear);
    // The same fraction, duration and linear ease keep the handle on the fill's edge: 0.9 gives
    // 0.9 * 490 + 20 = 461.
    sliding = Tweens::MoveX(*freeSpinBarHandle, fraction * width + left, seconds).SetEase(Ease::Linear);
}

} // namespace Kit::LineSlot
