/*
 * Runs a view's entrances and exits as tweens to or from a recorded rest pose. Slides and scales
 * are measured from what RecordRestState stored, so it has to run while the target stands at rest.
 * PlayIn and PlayOut first kill what is running, then choose by the view's animation type and hand
 * `done` to the tween that lasts longest. Exits pass through TrackOut, which resets the view
 * before it reports.
 */
#include "core/ui/view/ViewAnimator.h"

#include "core/ui/BaseCanvasView.h"
#include "core/ui/PlatformOrientationManager.h"

namespace Platform::Core {
namespace {

// In units of the view's own size, with y growing upward: a slide from the bottom starts one view
// height below rest.
constexpr Vec2 right{1, 0}, left{-1, 0}, bottom{0, -1}, top{0, 1};

} // namespace

void ViewAnimator::RecordRestState() {
    const Node& target = view.AnimationTargetTransform();
    restPosition = target.Position();
    // A recorded zero would make the scale tweens run from zero to zero and keep the view
    // invisible, since their ends are products of this value.
    restScale = target.Scale() == Vec2(0) ? Vec2(1) : target.Scale();
    restRotation = target.Rotation();
}

// Movement and scale run on the target node, fades on the alpha group. Stopping just one would let
// the other run on into the next animation.
void ViewAnimator::Kill() {
    Tweens::Kill(view.AnimationTargetTransform());
    Tweens::Kill(view.ViewAlphaGroup());
}

void ViewAnimator::PutTargetAtRest() {
    Node& target = view.AnimationTargetTransform();
    target.SetPosition(restPosition);
    target.SetScale(restScale);
    target.SetRotation(GetTargetRestRotation());
}

// The recorded angle goes stale when the device turns, so a target that follows the orientation
// takes the manager's present angle instead. Without a manager, or for an excluded view, the
// recorded one holds.
float ViewAnimator::GetTargetRestRotation() const {
    const auto orientation = PlatformOrientationManager::Instance();
    const bool turns = &view.AnimationTargetTransform() == &view.OcTarget() && !view.excludeFromOrientationRotation;
    return orientation && turns ? orientation->CurrentRotation() : restRotation;
}

// Positions are set in the axes of the target's parent, so the offset is rotated by the angle
// between that parent and the OcTarget. With a turn of 90 degrees and a width of 1080, `right`
// gives (0, 1080). The target must have a parent.
Vec2 ViewAnimator::GetSlideLocalOffset(Vec2 direction) const {
    const Vec2 offset = direction * Vec2(view.GetUiWidth(), view.GetUiHeight());
    const float turn = view.OcTarget().WorldRotation() - view.AnimationTargetTransform().Parent()->WorldRotation();
    const float cosine = std::cos(glm::radians(turn));
    const float sine = std::sin(glm::radians(turn));
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

Tween ViewAnimator::FadeTo(float alpha, float seconds) const {
    return Tweens::Fade(view.ViewAlphaGroup(), alpha, seconds).SetRealTime();
}

// With None, `done` runs before this returns; otherwise it runs from the tween that finishes the
// entrance. Killing comes before the reset, or a running tween would go on changing the target
// after it.
void ViewAnimator::PlayIn(Action done) {
    Kill();
    view.ResetTransformProperties(true);
    CanvasGroup& group = view.ViewAlphaGroup();
    group.interactable = true;
    switch (view.inAnimation) {
    case ViewInAnimationType::None: return done();
    case ViewInAnimationType::FadeIn:
        group.alpha = 0;
        FadeTo(1, view.inDuration).SetEase(view.inEase).OnComplete(done);
        return;
    case ViewInAnimationType::ScalePop: return GrowIn(0.88f, done);
    case ViewInAnimationType::ScaleFade: return GrowIn(0.92f, done);
    case ViewInAnimationType::SlideFromRight: return SlideIn(right, view.inEase, done);
    case ViewInAnimationType::SlideFromLeft: return SlideIn(left, view.inEase, done);
    case ViewInAnimationType::SlideFromBottom: return SlideIn(bottom, view.inEase, done);
    case ViewInAnimationType::SlideFromTop: return SlideIn(top, view.inEase, done);
    case ViewInAnimationType::DropBounce:
        group.alpha = 0;
        // Opaque after the first 30% of the drop: 0.15 s of a 0.5 s entrance. The slide outlasts
        // it and therefore carries `done`.
        FadeTo(1, 0.3f * view.inDuration);
        return SlideIn(top, Ease::OutBounce, done);
    }
}

// The start is relative to the rest scale: 0.88 of a rest scale of 1.5 starts at 1.32. Both tweens
// last equally long, and the scale tween alone reports the end.
void ViewAnimator::GrowIn(float fromScale, Action done) {
    Node& target = view.AnimationTargetTransform();
    target.SetScale(restScale * fromScale);
    view.ViewAlphaGroup().alpha = 0;
    FadeTo(1, view.inDuration).SetEase(Ease::OutQuad);
    Tweens::Scale(target, restScale, view.inDuration).SetEase(view.inEase).SetRealTime().OnComplete(std::move(done));
}

void ViewAnimator::SlideIn(Vec2 direction, Ease ease, Action done) {
    Node& target = view.AnimationTargetTransform();
    target.SetPosition(restPosition + GetSlideLocalOffset(direction));
    Tweens::Move(target, restPosition, view.inDuration).SetEase(ease).SetRealTime().OnComplete(std::move(done));
}

void ViewAnimator::PlayOut(Action done) {
    Kill();
    // Off from the start of the exit, so that a view on its way out no longer catches presses.
    view.ViewAlphaGroup().blocksRaycasts = false;
    Node& target = view.AnimationTargetTransform();
    const float seconds = view.outDuration;
    switch (view.outAnimation) {
    case ViewOutAnimationType::None: return done();
    case ViewOutAnimationType::FadeOut: return TrackOut(FadeTo(0, seconds).SetEase(view.outEase), done);
    case ViewOutAnimationType::ScalePop:
        // The fade ends at 80% of the time, 0.4 s of 0.5 s, so the last part of the shrinking is
        // unseen; the scale tween still decides when the exit is over.
        FadeTo(0, 0.8f * seconds);
        return TrackOut(Tweens::Scale(target, restScale * 0.8f, seconds).SetEase(Ease::InBack), done);
    case ViewOutAnimationType::ScaleFade:
        FadeTo(0, seconds).SetEase(view.outEase);
        return TrackOut(Tweens::Scale(target, restScale * 0.92f, seconds).SetEase(view.outEase), done);
    case ViewOutAnimationType::SlideToRight: return SlideOut(right, done);
    case ViewOutAnimationType::SlideToLeft: return SlideOut(left, done);
    case ViewOutAnimationType::SlideToBottom: return SlideOut(bottom, done);
    case ViewOutAnimationType::SlideToTop: return SlideOut(top, done);
    }
}

void ViewAnimator::SlideOut(Vec2 direction, Action done) {
    // The Kill in PlayOut may have cut an entrance fade short, and a slide has no fade of its own
    // to complete it.
    view.ViewAlphaGroup().alpha = 1;
    const Vec2 away = restPosition + GetSlideLocalOffset(direction);
    TrackOut(Tweens::Move(view.AnimationTargetTransform(), away, view.outDuration).SetEase(view.outEase), done);
}

// The reset precedes `done`, so that a callback which starts another animation on this view does
// not have its start undone. The callback holds `this`: the animator must outlive the tween, or
// Kill must come first.
void ViewAnimator::TrackOut(const Tween& tween, Action done) {
    tween.SetRealTime().OnComplete([this, done = std::move(done)] {
        view.ResetTransformProperties(false);
        done();
    });
}

} // namespace Platform::Core
