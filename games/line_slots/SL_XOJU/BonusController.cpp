#include "BonusController.h"

namespace Platform::Games::SL_XOJU {

BonusController& BonusController::Build(Node& parent, Vec2 at, float diameter) {
    Node& holder = parent.AddChild("Bonus", {.at = at, .size = Vec2(diameter)});
    const WheelOptions slices{.sliceCount = 8};
    const WheelFace face =
        BuildWheelFace(holder, {}, slices,
                       {.diameter = diameter,
                        .labelRadius = diameter * 0.3f,
                        .labelSize = {diameter * 0.24f, diameter * 0.13f},
                        .style = {.font = Font::Display, .size = diameter * 0.068f, .outline = {0.1f}},
                        .pointerSize = {diameter * 0.14f, diameter * 0.16f}});
    // Round the wheel, under its pointer. Its lists loop, each at its number of frames less 5, and a stop shows the
    // first frame of the list last played.
    Image& ring = Picture(holder, "WheelBorder", {.size = Vec2(diameter * 1.08f), .sprite = "wheel-border"});
    ring.GetNode().SetSiblingIndex(face.wheel->SiblingIndex() + 1);
    BorderLights::On(ring, {.one = Assets::FindSequence("wheel-border/one"),
                            .two = Assets::FindSequence("wheel-border/two"),
                            .speedLess = 5});
    BonusController& controller = holder.Add<BonusController>();
    controller.Wheel_Transform = face.wheel;
    return controller;
}

// Every turn starts again from where the first began.
void BonusController::StartIdleWheelSpin() {
    idleWheelTween.Kill();
    Node& wheel = *Wheel_Transform;
    wheel.SetRotation(0);
    idleWheelTween =
        Tweens::RotateBy(wheel, -360, idleTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::endless, Loop::Restart);
}

} // namespace Platform::Games::SL_XOJU
