/*
 * Fills in a tile's download veil; Show activates the node, and OnEnable then starts the status
 * text blinking.
 */
#include "core/lobby/tile/DownloadOverlay.h"

namespace Platform::Core {

void DownloadOverlay::Show(std::string_view status, float percent) {
    downloadFillImage->SetFillAmount(percent / 100);
    downloadPercentText->SetText(FormatNumber(RoundHalfEven(percent)) + "%");
    downloadStatusText->SetText(status);
    GetNode().SetActive(true);
}

void DownloadOverlay::OnEnable() {
    // A blink killed midway can leave the text dim, so each one starts from full alpha.
    downloadStatusText->SetAlpha(1);
    blink = Tweens::Fade(*downloadStatusText, 0.25f, 0.85f)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::endless, Loop::Yoyo)
                .SetRealTime();
}

} // namespace Platform::Core
