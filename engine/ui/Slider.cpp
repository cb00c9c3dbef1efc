/*
 * Turns pointer positions into a clamped value, and the value into anchors for the fill and
 * handle. Input passes through TrackFraction to Set, which stores the value, calls PlaceParts and
 * then notifies, so listeners find the slider up to date.
 */
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

void Span(Node& node, Axis axis, float from, float to) {
    Anchor anchor = node.GetAnchor();
    anchor.min[axis] = from;
    anchor.max[axis] = to;
    node.SetAnchor(anchor);
}

} // namespace

Slider::Slider(Axis axis) : axis(axis) {
    feedback.swell = 0;
    feedback.pressed = feedback.hover;
}

void Slider::SetRange(float newMin, float newMax, bool onlyWholeNumbers) {
    min = newMin;
    max = std::max(newMin, newMax);
    wholeNumbers = onlyWholeNumbers;
    // Set returns early when the value stays the same, yet 5 moves from the middle to a quarter
    // when 0..10 becomes 0..20.
    PlaceParts();
    SetValue(value);
}

void Slider::SetParts(Ref<Node> newFill, Ref<Node> newHandle) {
    fill = std::move(newFill);
    handle = std::move(newHandle);
    PlaceParts();
}

void Slider::Set(float newValue, bool notify) {
    if (std::isnan(newValue)) return;
    newValue = std::clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) == newValue) return;
    PlaceParts();
    if (notify) onValueChanged.Raise(newValue);
}

void Slider::PlaceParts() {
    // A handle of span 0.4 travels over the other 0.6: at half it covers 0.3 to 0.7, at full 0.6
    // to 1.
    const float start = NormalizedValue() * (1 - handleSpan);
    if (fill) Span(*fill, axis, 0, NormalizedValue());
    if (handle) Span(*handle, axis, start, start + handleSpan);
}

float Slider::TrackFraction(Vec2 world) const {
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect box = track.LocalRect();
    const float length = box.Size()[axis];
    const float travel = length * (1 - handleSpan);
    // Measures to the handle's centre: on a track of 200 with span 0.4, point 100 gives (100 - 40)
    // / 120 = 0.5.
    return travel > 0 ? (track.ToLocal(world)[axis] - box.min[axis] - length * handleSpan / 2) / travel : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (handle && handle->LocalRect().Contains(handle->ToLocal(event.position))) {
        // Keeps the handle from jumping its centre to the pointer.
        grabOffset = TrackFraction(event.position) - NormalizedValue();
    } else {
        grabOffset = 0;
        OnDrag(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (AcceptsInput()) SetValue(Lerp(min, max, TrackFraction(event.position) - grabOffset));
}

void Scrollbar::SetHandleSize(float fraction) {
    if (std::exchange(handleSpan, Clamp01(fraction)) != Clamp01(fraction)) PlaceParts();
}

} // namespace Engine
