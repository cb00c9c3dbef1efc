/*
 * Restarts a win's count and records a player's skip.
 */
#include "kit/popups/WinCelebration.h"

namespace Kit {

Tween WinCount::Start(Owner owner, double win, float seconds, std::function<void(double)> write) {
    tween.Kill();
    tween = Tweens::Number(std::move(owner), 0, win, seconds, std::move(write));
    return tween;
}

void WinCelebration::Skip() {
    // Set before the event, so that a listener already finds `WasSkipped` true.
    skipped = true;
    onSkipped.Raise();
}

} // namespace Kit
