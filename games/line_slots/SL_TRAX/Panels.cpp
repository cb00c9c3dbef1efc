/*
 * Fades a panel through its CanvasGroup and deactivates it after a fade out.
 */
#include "Messages.h"

namespace Platform::Games::SL_TRAX {

void FadePanel(Node& panel, bool shown, float seconds) {
    if (shown) panel.SetActive(true);
    CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
    // Stops a fade still running, so two don't pull at one alpha.
    Tweens::Kill(group);
    const Ref<Node> node = panel;
    Tweens::Fade(group, shown ? 1.0f : 0.0f, seconds).OnComplete([node, shown] {
        if (!shown && node) node->SetActive(false);
    });
}

} // namespace Platform::Games::SL_TRAX
