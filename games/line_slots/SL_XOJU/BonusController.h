#pragma once

#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/BorderLights.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;

/// The prize wheel beside the reels, in its lit rim. In this game it only turns slowly by itself, a whole turn every
/// 8 s, and the rim's lights stand still.
class BonusController : public Component {
public:
    static BonusController& Build(Node& parent, Vec2 at, float diameter);

    void StartIdleWheelSpin();
    void StopIdleWheelSpin() { idleWheelTween.Kill(); }

    static constexpr float idleTurnSeconds = 8;

private:
    void Start() override { StartIdleWheelSpin(); }

    Ref<Node> Wheel_Transform;
    Tween idleWheelTween;
};

} // namespace Platform::Games::SL_XOJU
