#pragma once

#include "core/ui/view/ViewArgs.h"

namespace Platform::Core {

class BaseCanvasView;

enum class ViewInAnimationType {
    None,
    FadeIn,
    ScalePop,
    ScaleFade,
    SlideFromRight,
    SlideFromLeft,
    SlideFromBottom,
    SlideFromTop,
    DropBounce,
};

enum class ViewOutAnimationType {
    None,
    FadeOut,
    ScalePop,
    ScaleFade,
    SlideToRight,
    SlideToLeft,
    SlideToBottom,
    SlideToTop,
};

/// Plays one view's entrances and exits, in real time, and knows where its animation target rests.
class ViewAnimator {
public:
    explicit ViewAnimator(BaseCanvasView& view) : view(view) {}

    void RecordRestState();
    void PlayIn(Action done);
    void PlayOut(Action done);
    /// Stops whatever moves or fades the view, without completing it.
    void Kill();
    void PutTargetAtRest();

private:
    void GrowIn(float fromScale, Action done);
    void SlideIn(Vec2 direction, Ease ease, Action done);
    void SlideOut(Vec2 direction, Action done);
    void TrackOut(const Tween& tween, Action done);
    Tween FadeTo(float alpha, float seconds) const;
    /// One screen in `direction`, which is in the axes of the design however that is turned.
    Vec2 GetSlideLocalOffset(Vec2 direction) const;
    float GetTargetRestRotation() const;

    BaseCanvasView& view;
    Vec2 restPosition{0, 0};
    Vec2 restScale{1, 1};
    float restRotation = 0;
};

} // namespace Platform::Core
