/*
 * Starts ready-made fades, pops, jumps and turns on the elements handed in, and returns each tween
 * to the caller. A static pointer names the copy in service: Awake claims it or removes the
 * newcomer, and OnDestroy gives it up. The operations themselves keep nothing in the component.
 */
#include "TweenUIManager.h"

namespace Kit {

void TweenUIManager::Awake() {
    if (instance && instance != this) return Destroy();
    instance = this;
}

// A copy turned away in Awake is destroyed too, and must not clear the pointer to the one that
// serves.
void TweenUIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Tween TweenUIManager::FadeIn(CanvasGroup& group, float seconds) {
    group.alpha = 0;
    return Tweens::Fade(group, 1, seconds);
}

Tween TweenUIManager::PopIn(Node& element, float seconds) {
    element.SetScale(0);
    return Tweens::Scale(element, 1, seconds).SetEase(Ease::OutBack);
}

Tween TweenUIManager::PopOut(Node& element, float seconds) {
    return Tweens::Scale(element, 0, seconds).SetEase(Ease::InBack);
}

Tween TweenUIManager::BounceIn(Node& element, float seconds) {
    element.SetScale(0);
    return Tweens::Scale(element, 1, seconds).SetEase(Ease::OutBounce);
}

Tween TweenUIManager::Jump(Node& element, float power, int jumps, float seconds) {
    const Vec2 start = element.Position();
    return Tweens::Custom(&element, seconds, [&element, start, power, jumps] {
        return [&element, start, power, jumps](double progress) {
            // The remainder restarts at 0 for each jump, and 4 * hop * (1 - hop) is an arc that
            // peaks at 1 halfway. With two jumps, progress 0.25 gives hop 0.5 and the full power;
            // progress 1 gives hop 0, so the element ends exactly where it began.
            const double hop = std::fmod(progress * jumps, 1.0);
            element.SetPosition(start + Vec2(0, float(4 * power * hop * (1 - hop))));
        };
    });
}

Tween TweenUIManager::RotateUI(Node& element, std::string_view axis, float seconds, float angle) {
    // Makes the axis match in either case.
    const std::string upper = ToUpper(axis);
    if (upper == "Z") return Tweens::RotateFull(element, angle, seconds);
    if (upper == "Y") return Tweens::Tilt(element, {0, angle}, seconds);
    if (upper == "X") return Tweens::Tilt(element, {angle, 0}, seconds);
    // An empty tween, which tests as false, tells the caller that nothing was started.
    return {};
}

} // namespace Kit
