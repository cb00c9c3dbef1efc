#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// A value that grows to the right, or upward. The handle travels across its parent's rectangle.
class Slider : public Control {
public:
    static constexpr bool copyable = true;

    explicit Slider(Axis axis = Horizontal);

    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    float NormalizedValue() const { return InverseLerp(min, max, value); }
    float Min() const { return min; }
    float Max() const { return max; }
    /// Notifies when that changes the value.
    void SetRange(float newMin, float newMax, bool onlyWholeNumbers = false);
    Axis GetAxis() const { return axis; }
    /// `fill` stretches from the start of its parent to the value. Either may be null.
    void SetParts(Ref<Node> newFill, Ref<Node> newHandle);
    const Ref<Node>& Fill() const { return fill; }
    const Ref<Node>& Handle() const { return handle; }

    Event<float> onValueChanged;

protected:
    void PlaceParts();

    /// The fraction of the track that the handle is stretched over.
    float handleSpan = 0;

private:
    void Set(float newValue, bool notify);
    float TrackFraction(Vec2 world) const;

    bool TakesDrag(const PointerEvent&) const override { return AcceptsInput(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Axis axis;
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    float grabOffset = 0;
    Ref<Node> fill;
    Ref<Node> handle;
};

/// A slider from 0 to 1 whose handle shows how much of a list is in view. A vertical one is at 1 at the top.
class Scrollbar : public Slider {
public:
    using Slider::Slider;

    float HandleSize() const { return handleSpan; }
    void SetHandleSize(float fraction);
};

} // namespace Engine
