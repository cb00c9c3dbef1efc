/*
 * Keeps one live instance for the scene, clearing the pointer only when that instance goes, and
 * fades groups in from transparent.
 */
#include "TweenUIManager.h"

namespace Platform::Games::SL_PAFO {

void TweenUIManager::Awake() {
    if (instance && instance != this) return Destroy();
    instance = this;
}

void TweenUIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Tween TweenUIManager::FadeIn(CanvasGroup& group, float seconds) {
    group.alpha = 0;
    return Tweens::Fade(group, 1, seconds);
}

} // namespace Platform::Games::SL_PAFO
