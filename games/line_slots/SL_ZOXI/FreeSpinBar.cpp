/*
 * Builds the free-spin board's bar and handle, and moves both to a new fill while the count's text
 * changes at once. Build places them as full, and each update then starts from wherever the bar
 * stands.
 */
#include "FreeSpinBar.h"

namespace Platform::Games::SL_ZOXI {

FreeSpinBar& FreeSpinBar::Build(const Controls& controls) {
    Node& board = *controls.FSBoard_Object;
    Image& bar = ProgressBar(board, "Bar", {.at = {0, -58}, .size = {width, 16}, .value = 1});
    // Half the width is where a fill of 1 puts the handle: (1 - 0.5) * 170 = 85.
    Image& handle = Picture(board, "Handle", {.at = {width / 2, -58}, .size = {40, 40}, .sprite = "bar-handle"});
    return board.Add<FreeSpinBar>(bar, handle.GetNode(), *controls.FSnum_text);
}

FreeSpinBar::FreeSpinBar(Image& freeSpinBar, Node& freeSpinBarHandle, Label& freeSpinCount)
    : freeSpinBar(freeSpinBar), freeSpinBarHandle(freeSpinBarHandle), freeSpinCount(freeSpinCount) {}

void FreeSpinBar::updateFreeSPinData(float fill, int count, bool awarded) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    const float seconds = awarded ? 0.2f : 0.5f;
    // Both running tweens end first, or an old one would go on writing against the new one. Equal
    // time and linear easing keep the handle on the bar's edge: a fill of 0.3 slides it to -34.
    filling.Kill();
    sliding.Kill();
    filling = Tweens::Number(this, freeSpinBar->FillAmount(), fill, seconds, [this](double amount) {
                  freeSpinBar->SetFillAmount(float(amount));
              }).SetEase(Ease::Linear);
    sliding = Tweens::MoveX(*freeSpinBarHandle, (fill - 0.5f) * width, seconds).SetEase(Ease::Linear);
    freeSpinCount->SetText(std::to_string(count));
}

} // namespace Platform::Games::SL_ZOXI
