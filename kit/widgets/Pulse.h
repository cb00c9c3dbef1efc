#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Swells its node and lets it sink, endlessly: for a winning symbol that has no frames, or a button that asks to be
/// pressed. It stops when it is disabled.
class Pulse : public Component {
public:
    /// `seconds` is one way. A pulse that is already running is replaced.
    void StartPulse(float factor = 1.2f, float seconds = 0.2f, Ease ease = Ease::InOutSine) {
        StopPulse();
        restScale = GetNode().Scale();
        tween =
            Tweens::Scale(GetNode(), restScale * factor, seconds).SetEase(ease).SetLoops(Tween::endless, Loop::Yoyo);
    }
    /// Back at the scale that it started from.
    void StopPulse() {
        if (!tween) return;
        tween.Kill();
        GetNode().SetScale(restScale);
    }
    bool IsPulsing() const { return tween.IsActive(); }

private:
    void OnDisable() override { StopPulse(); }

    Vec2 restScale{1, 1};
    Tween tween;
};

} // namespace Kit
