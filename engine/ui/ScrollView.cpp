/*
 * Moves a content node inside its viewport. OnDrag moves the content at once and adds that
 * movement to dragged, while OnWheel only stores a distance in wheelLeft. LateUpdate then turns
 * dragged into velocity or, with no drag on, lets Glide spend velocity and wheelLeft, and
 * afterwards updates the scrollbars and raises onValueChanged. All of them measure against
 * RangeOf, which is worked out anew at each use, so a change of size needs no notice.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Visibility.h"

namespace Engine {
namespace {

// Rates are per second, speeds in design units a second.
constexpr float springRate = 12;
constexpr float overshootBrakeRate = 22;
constexpr float wheelRate = 18;
constexpr float dragSpeedRate = 20;
constexpr float restingSpeed = 4;
/// A press on a list faster than this only catches it.
constexpr float flyingSpeed = 250;
constexpr float smallestHandle = 0.08f;

// The share of a remaining distance to cover in this time. Two short frames leave as much as one
// long one: at rate 12, a sixtieth of a second covers 1 - exp(-0.2), about 0.18.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far an end gives when it is pulled by `pull`: ever less, and never more than `limit`.
float Stretch(float pull, float limit) { return pull * limit / (std::abs(pull) + 2 * limit); }
// Undoes Stretch: with a limit of 400, a pull of 400 shows as 133.3, and 133.3 gives back 400. The
// floor of 1 keeps the divisor above zero.
float PullFor(float stretch, float limit) { return 2 * stretch * limit / std::max(limit - std::abs(stretch), 1.0f); }

Axis MainAxis(Vec2 movement) { return std::abs(movement.x) > std::abs(movement.y) ? Horizontal : Vertical; }

} // namespace

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const Anchor& anchor = content->GetAnchor();
    const float view = Viewport().Size()[axis];
    const float length = std::max(content->Size()[axis] * std::abs(content->Scale()[axis]), view);
    // With pivot and anchors at 1, a view of 400 and a length of 1000, high is 1000 - 400 = 600
    // and low is 0: the top shows at 0, the bottom at 600. Content that fits counts as long as the
    // view, so both ends coincide.
    const float high =
        length * anchor.pivot[axis] - view * Lerp(anchor.min[axis], anchor.max[axis], anchor.pivot[axis]);
    return {high - (length - view), high};
}

bool ScrollView::CanScroll(Axis axis) const {
    const Range range = RangeOf(axis);
    return range.high - range.low > 0.5f;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized{0, 1};
    for (const Axis axis : {Horizontal, Vertical}) {
        const Range range = RangeOf(axis);
        if (CanScroll(axis)) normalized[axis] = (range.high - content->Position()[axis]) / (range.high - range.low);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!std::isfinite(position)) return;
    // RangeOf reads the content's size, so with a stale layout ScrollToBottom would stop at the
    // old end after rows were added.
    if (content->IsActive()) UpdateLayouts();
    else RebuildLayout(*content);
    const Range range = RangeOf(axis);
    MoveTo(axis, Lerp(range.high, range.low, position));
    velocity[axis] = 0;
    wheelLeft[axis] = 0;
}

void ScrollView::StopMovement() {
    velocity = {0, 0};
    wheelLeft = {0, 0};
}

void ScrollView::MoveTo(Axis axis, float position) {
    if (content->Position()[axis] == position) return;
    if (axis == Horizontal) content->SetX(position);
    else content->SetY(position);
}

void ScrollView::OnDisable() {
    // With a pointer left here, OnBeginDrag would refuse a new drag and LateUpdate would not
    // glide.
    dragPointer.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float seconds = Clock::RealDeltaTime();
    if (IsDragging() && seconds > 0) {
        // Smooths the drag speed for the throw after release. A pointer that rests before it lifts
        // brings in zeros, so the velocity dies away.
        velocity = Lerp(velocity, std::exchange(dragged, Vec2(0)) / seconds, Approach(dragSpeedRate, seconds));
    } else {
        if (horizontal) Glide(Horizontal, seconds);
        if (vertical) Glide(Vertical, seconds);
    }
    SyncScrollbar(Horizontal, horizontalScrollbar);
    SyncScrollbar(Vertical, verticalScrollbar);
    if (content->Position() == reportedPosition && content->Size() == reportedSize) return;
    // Stored before the event, so that content moved by a listener is reported in the next frame.
    reportedPosition = content->Position();
    reportedSize = content->Size();
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(Axis axis, float seconds) {
    const Range range = RangeOf(axis);
    float position = content->Position()[axis];
    float& speed = velocity[axis];
    float& wheel = wheelLeft[axis];

    // The last half unit goes in one piece, since taking shares would never use it up.
    const float turned = std::abs(wheel) < 0.5f ? wheel : wheel * Approach(wheelRate, seconds);
    wheel -= turned;
    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(speed) < restingSpeed) speed = 0;
    position += turned + speed * seconds;

    const float overshoot = ends == Ends::Open ? 0 : range.Overshoot(position);
    // An elastic end snaps only when nearly reached and at rest; until then the spring below
    // closes part of the gap each frame.
    if (overshoot != 0 && (ends == Ends::Clamped || (std::abs(overshoot) < 0.2f && speed == 0))) {
        position = std::clamp(position, range.low, range.high);
        speed = 0;
    } else if (overshoot != 0) {
        position -= overshoot * Approach(springRate, seconds);
        speed -= speed * Approach(overshootBrakeRate, seconds);
    }
    MoveTo(axis, position);
}

void ScrollView::SyncScrollbar(Axis axis, const Ref<Scrollbar>& bar) {
    if (!bar) return;
    if (barValues[axis] && *barValues[axis] != bar->Value()) SetNormalizedPosition(axis, bar->Value());
    const Range range = RangeOf(axis);
    const float view = std::max(Viewport().Size()[axis], 1.0f);
    bar->SetHandleSize(std::max(view / (view + range.high - range.low), smallestHandle));
    bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    // Read back from the bar, which clamps: stretched past the bottom, the position may be -0.08
    // while the bar holds 0. Storing -0.08 would look like a moved bar in the next frame and end
    // the stretch.
    barValues[axis] = bar->Value();
    if (bar->GetNode().IsActiveSelf() != CanScroll(axis)) bar->GetNode().SetActive(CanScroll(axis));
}

bool ScrollView::OuterScrolls(Axis axis) const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent())
        if (const ScrollView* outer = node->Get<ScrollView>())
            if (outer->IsEnabled() && outer->content && outer->Scrolls(axis) && outer->CanScroll(axis)) return true;
    return false;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    if (!content || !(horizontal || vertical) || !Visibility::IsInteractable(GetNode())) return false;
    const Axis axis = MainAxis(Viewport().ToLocal(event.position) - Viewport().ToLocal(event.pressPosition));
    // A sideways row inside a vertical page leaves a drag of (3, 10) to the page. Where no outer
    // view can scroll that way, this one takes the drag even if its content fits.
    return (Scrolls(axis) && CanScroll(axis)) || !OuterScrolls(axis);
}

bool ScrollView::TakesWheel(const PointerEvent& event) const {
    if (!content || !Visibility::IsInteractable(GetNode())) return false;
    const Axis axis = MainAxis(event.wheel);
    const Axis other = axis == Horizontal ? Vertical : Horizontal;
    return (Scrolls(axis) && CanScroll(axis)) || (Scrolls(other) && CanScroll(other) && !OuterScrolls(axis));
}

bool ScrollView::OnPressInside(const PointerEvent&) {
    const bool flying = glm::length(velocity) > flyingSpeed;
    StopMovement();
    return flying;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    dragPointer = event.pointerId;
    dragged = {0, 0};
    onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragPointer != event.pointerId || !content) return;
    const Vec2 step = Viewport().ToLocal(event.position) - Viewport().ToLocal(event.position - event.delta);
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis) || !std::isfinite(step[axis])) continue;
        const Range range = RangeOf(axis);
        const float before = content->Position()[axis];
        float position = before + step[axis];
        if (ends == Ends::Elastic) {
            const float limit = std::max(Viewport().Size()[axis], 1.0f);
            // Turns the visible stretch back into its pull, so the step adds to the pull before
            // stretching again. With a limit of 400, a step of 50 on a stretch of 133.3 makes a
            // pull of 450, shown as 144.
            position += PullFor(range.Overshoot(before), limit) - range.Overshoot(before);
            position += Stretch(range.Overshoot(position), limit) - range.Overshoot(position);
        } else if (ends == Ends::Clamped) {
            position = std::clamp(position, range.low, range.high);
        }
        MoveTo(axis, position);
        // Counts what the content moved, not the pointer, so that a throw starts at the speed
        // seen.
        dragged[axis] += position - before;
    }
    onDrag.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragPointer != event.pointerId) return;
    dragPointer.reset();
    onEndDrag.Raise(event);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    // Toward the player, or to the right, goes on through the list, whichever way it runs.
    const Axis turned = MainAxis(event.wheel);
    const float onward = (turned == Horizontal ? event.wheel.x : -event.wheel.y) * wheelStep;
    const Axis axis = Scrolls(turned) && CanScroll(turned) ? turned : turned == Horizontal ? Vertical : Horizontal;
    float& wheel = wheelLeft[axis];
    wheel += axis == Horizontal ? -onward : onward;
    // Trims the distance to the room left: at 550, with the high end at 600, 140 becomes 50.
    if (ends != Ends::Open) wheel -= RangeOf(axis).Overshoot(content->Position()[axis] + wheel);
    velocity = {0, 0};
}

} // namespace Engine
