/*
 * Eases a button and its icon between rest and a hover pose. Pointer enter and press both ask for
 * AnimateIn, and isAnimatedIn lets the first one through. Each change of direction replaces the
 * running routines, and the new ones continue from what the Pose objects say is applied at that
 * moment.
 */
#include "core/ui/widgets/PlatformButtonHover.h"

namespace Platform::Core {
namespace {

// Moving by a fraction of the remaining distance never quite arrives, so below these distances
// Approach ends and sets the exact pose.
constexpr float closeShift = 0.3f;
constexpr float closeToPeak = 0.005f;
constexpr float closeToRest = 0.003f;

bool IsSwitchedOff(const Node& node) {
    const Control* control = node.Get<Control>();
    return control && !control->AcceptsInput();
}

} // namespace

// Takes the old effect out and puts the new one in: a node at 108 with a shift of 8 goes to 103
// for a shift of 3. The scale is divided out, so an effect scale must never be 0.
void PlatformButtonHover::Pose::Set(Node& node, Vec2 newShift, float newScale) {
    node.SetPosition(node.Position() - shift + newShift);
    node.SetScale(node.Scale() / scale * newScale);
    shift = newShift;
    scale = newScale;
}

// The node is tested again after each wait, as it may be destroyed meanwhile; a missing icon ends
// the routine at once. `pose` is a plain pointer into the component, so the routine must not
// outlive it.
Routine PlatformButtonHover::Approach(Ref<Node> node, Pose* pose, Vec2 shift, float scale, float rate,
                                      float closeScale) {
    while (node && (glm::length(pose->shift - shift) >= closeShift || std::abs(pose->scale - scale) >= closeScale)) {
        // Clamped so that a long frame lands on the goal and not beyond it: 0.1 s at rate 14 would
        // be 1.4.
        const float step = Clamp01(Clock::RealDeltaTime() * rate);
        pose->Set(*node, glm::mix(pose->shift, shift, step), Lerp(pose->scale, scale, step));
        co_await NextFrame();
    }
    if (node) pose->Set(*node, shift, scale);
}

// Grows to the overshoot first and then settles at the hover scale, with the shift held
// throughout.
Routine PlatformButtonHover::ButtonAnimateInRoutine() {
    const Vec2 shift{0, shiftAxis == HoverShiftAxis::Vertical ? btnShiftAmount : 0};
    co_await Approach(GetNode(), &buttonPose, shift, btnOvershootScale, btnInSpeed, closeToPeak);
    co_await Approach(GetNode(), &buttonPose, shift, btnHoverScale, btnInSpeed, closeToRest);
}

void PlatformButtonHover::AnimateIn() {
    if (isAnimatedIn || IsSwitchedOff(GetNode())) return;
    isAnimatedIn = true;
    RestartRoutine(btnRoutine, ButtonAnimateInRoutine());
    const Vec2 lean = shiftAxis == HoverShiftAxis::Vertical ? Vec2(0, -iconShiftAmount) : Vec2(iconShiftAmount, 0);
    RestartRoutine(iconRoutine, Approach(childIcon, &iconPose, lean, iconHoverScale, iconInSpeed, closeToRest));
}

// Does not ask whether the control accepts input, so a button switched off while hovered still
// returns to rest.
void PlatformButtonHover::AnimateOut() {
    if (!std::exchange(isAnimatedIn, false)) return;
    RestartRoutine(btnRoutine, Approach(GetNode(), &buttonPose, {0, 0}, 1, btnOutSpeed, closeToRest));
    RestartRoutine(iconRoutine, Approach(childIcon, &iconPose, {0, 0}, 1, iconOutSpeed, closeToRest));
}

void PlatformButtonHover::ResetVisualsImmediate() {
    // Before the poses are cleared, or a running routine would apply its own again in the next
    // frame.
    StopAllRoutines();
    isAnimatedIn = false;
    buttonPose.Set(GetNode(), {0, 0}, 1);
    if (childIcon) iconPose.Set(*childIcon, {0, 0}, 1);
}

Cursor PlatformButtonHover::GetCursor() const { return IsSwitchedOff(GetNode()) ? Cursor::Arrow : Cursor::Hand; }

} // namespace Platform::Core
