/*
 * Grows and shrinks a popup's box by tweens, with the panel's active flag telling whether there is
 * anything to close.
 */
#include "kit/popups/ScalingPopup.h"

namespace Kit {

void ScalingPopup::Show() const {
    if (completesRunning) Tweens::Kill(*box, true);
    panel->SetActive(true);
    if (raises) panel->SetAsLastSibling();
    box->SetActive(true);
    PopIn(*box).SetRealTime();
}

Tween ScalingPopup::Close() const {
    if (completesRunning) Tweens::Kill(*box, true);
    // Checked after the kill: completing a close that still runs hides the panel, so a second
    // close ends here.
    if (!panel->IsActiveSelf()) return {};
    return PopOut(*box, 0).SetRealTime(!closesOnGameTime).OnComplete([shown = panel, raised = closed] {
        shown->SetActive(false);
        if (raised) raised->Raise();
    });
}

} // namespace Kit
