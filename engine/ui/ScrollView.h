#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Slider.h"

namespace Engine {

/// Moves its content inside the content's parent, the viewport, by drag and wheel, on real time. Content that is
/// smaller than the viewport rests where its pivot says. A drag across its direction goes to a scroll view around it.
class ScrollView : public Component, public PointerHandler {
public:
    static constexpr bool copyable = true;
    enum class Ends { Elastic, Clamped, Open };

    explicit ScrollView(Ref<Node> content) : content(std::move(content)) {}

    Node& Content() const { return *content; }
    Node& Viewport() const { return *content->Parent(); }
    /// Whether the content is larger than the viewport.
    bool CanScroll(Axis axis) const;
    bool IsDragging() const { return dragPointer.has_value(); }

    /// 0 is the left end, and the bottom end; beyond 0..1 while an elastic end is stretched.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These lay the content out first, and stop its movement.
    void SetNormalizedPosition(Axis axis, float position);
    void SetHorizontalPosition(float position) { SetNormalizedPosition(Horizontal, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(Vertical, position); }
    void ScrollToTop() { SetVerticalPosition(1); }
    void ScrollToBottom() { SetVerticalPosition(0); }
    void StopMovement();

    bool horizontal = false;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    bool inertia = true;
    /// The part of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// How far a notch of the wheel moves the content.
    float wheelStep = 140;
    /// Of the content, in the viewport's units a second.
    Vec2 velocity{0, 0};
    /// Follow and steer the position, and are hidden while the content fits.
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

    /// With the normalized position, at most once a frame, whoever moved the content.
    Event<Vec2> onValueChanged;
    Event<PointerEvent> onBeginDrag, onDrag, onEndDrag;

private:
    /// The anchored positions of the content at its two ends.
    struct Range {
        float low, high;
        float Overshoot(float position) const { return position - std::clamp(position, low, high); }
    };

    Range RangeOf(Axis axis) const;
    bool Scrolls(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    void MoveTo(Axis axis, float position);
    void Glide(Axis axis, float seconds);
    void SyncScrollbar(Axis axis, const Ref<Scrollbar>& bar);
    bool OuterScrolls(Axis axis) const;

    void OnDisable() override;
    void LateUpdate() override;
    bool TakesPress() const override { return false; }
    bool TakesDrag(const PointerEvent& event) const override;
    bool TakesWheel(const PointerEvent& event) const override;
    bool OnPressInside(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<Node> content;
    std::optional<int> dragPointer;
    /// How far the pointer has dragged since the last frame.
    Vec2 dragged{0, 0};
    Vec2 wheelLeft{0, 0};
    Vec2 reportedPosition{0, 0};
    Vec2 reportedSize{0, 0};
    std::optional<float> barValues[2];
};

} // namespace Engine
