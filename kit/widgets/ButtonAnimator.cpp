/*
 * Scales a button's node in answer to the pointer, swelling on hover and changing size while
 * pressed. `Start` records the scale that the handlers return to, and until then they start no
 * tween. They share one tween, which `ScaleTo` kills before starting the next, so two never pull
 * at the scale together.
 */
#include "kit/widgets/ButtonAnimator.h"

namespace Kit {

void ButtonAnimator::Start() {
    originalScale = GetNode().Scale().x;
    GetNode().Require<Button>().feedback.swell = 0;
}

void ButtonAnimator::OnDisable() {
    tween.Kill();
    if (originalScale) GetNode().SetScale(*originalScale);
}

void ButtonAnimator::ScaleTo(float scale, Ease ease, float seconds) {
    tween.Kill();
    // Zero or fewer seconds stand for the usual duration.
    tween = Tweens::Scale(GetNode(), scale, seconds > 0 ? seconds : scaling.duration).SetEase(ease);
}

bool ButtonAnimator::Hovers() {
    if (!originalScale || scaling.hovered == 1) return false;
    return !scaling.hoversOnlyWhenInteractable || GetNode().Require<Button>().AcceptsInput();
}

void ButtonAnimator::OnPointerEnter(const PointerEvent&) {
    if (Hovers()) ScaleTo(*originalScale * scaling.hovered, scaling.hoverEase);
}

void ButtonAnimator::OnPointerExit(const PointerEvent&) {
    if (Hovers()) ScaleTo(*originalScale, scaling.hoverEase);
    else if (std::exchange(held, false) && scaling.returnsOnExit)
        ScaleTo(*originalScale, Ease::OutQuad, scaling.exitDuration);
}

void ButtonAnimator::OnPointerDown(const PointerEvent&) {
    if (!scaling.followsPress) return;
    if (!originalScale) return;
    if (!scaling.pressesWhenNotInteractable && !GetNode().Require<Button>().AcceptsInput()) return;
    held = true;
    // With `pressed` at 0.9 and an original scale of 2, a relative press goes to 1.8 and an
    // absolute one to 0.9.
    ScaleTo(scaling.pressed * (scaling.relative ? *originalScale : 1));
}

void ButtonAnimator::OnPointerUp(const PointerEvent& event) {
    if (!originalScale || !scaling.followsPress) return;
    held = false;
    Node& node = GetNode();
    const bool takesInput = node.Require<Button>().AcceptsInput();
    if (!takesInput && !scaling.releasesWhenNotInteractable) return;
    const Vec2 point = node.ToLocal(event.position);
    // Finds a release on the strip that the shrunken button has drawn back from. At 0.9 of its
    // scale, a point 105 out on a rect reaching 100 becomes 94.5, which lies inside.
    const bool inMargin =
        !node.LocalRect().Contains(point) && node.LocalRect().Contains(point * node.Scale().x / *originalScale);
    ScaleTo(*originalScale, scaling.releaseEase, scaling.releaseDuration);
    if (scaling.relative && inMargin) node.Require<Button>().Click();
}

} // namespace Kit
