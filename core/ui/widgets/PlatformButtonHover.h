#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

enum class HoverShiftAxis { Vertical, Horizontal };

/// Under the pointer its node rises and grows past its size before it settles, and an icon leans the other way. With
/// the horizontal axis, as for a filter in a column, the node only grows and the icon moves right.
class PlatformButtonHover : public Component, public PointerHandler {
public:
    static constexpr bool copyable = true;

    explicit PlatformButtonHover(HoverShiftAxis axis = HoverShiftAxis::Vertical, Ref<Node> icon = {})
        : shiftAxis(axis), childIcon(std::move(icon)) {}

    void AnimateIn();
    void AnimateOut();
    void ResetVisualsImmediate();

    HoverShiftAxis shiftAxis;
    float btnShiftAmount = 8;
    float btnOvershootScale = 1.15f;
    float btnHoverScale = 1.08f;
    /// The speeds are rates of approach, per second.
    float btnInSpeed = 14;
    float btnOutSpeed = 10;
    Ref<Node> childIcon;
    float iconShiftAmount = 6;
    float iconHoverScale = 1.2f;
    float iconInSpeed = 14;
    float iconOutSpeed = 10;

private:
    /// How far the effect has moved a node. It is applied as a difference, so that a layout or a tween may move and
    /// scale the same node meanwhile.
    struct Pose {
        void Set(Node& node, Vec2 newShift, float newScale);
        Vec2 shift{0, 0};
        float scale = 1;
    };

    static Routine Approach(Ref<Node> node, Pose* pose, Vec2 shift, float scale, float rate, float closeScale);
    Routine ButtonAnimateInRoutine();

    void OnDisable() override { ResetVisualsImmediate(); }
    bool TakesPress() const override { return GetNode().Get<Control>() != nullptr; }
    Cursor GetCursor() const override;
    void OnPointerEnter(const PointerEvent&) override { AnimateIn(); }
    void OnPointerDown(const PointerEvent&) override { AnimateIn(); }
    void OnPointerExit(const PointerEvent&) override { AnimateOut(); }
    void OnPointerUp(const PointerEvent&) override { AnimateOut(); }

    Pose buttonPose, iconPose;
    RoutineHandle btnRoutine, iconRoutine;
    bool isAnimatedIn = false;
};

} // namespace Platform::Core
