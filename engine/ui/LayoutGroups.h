#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// The base of the layouts that place their node's active children. A child is moved only when its place in the
/// layout changes, so a tween on it is left alone.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    LayoutSize LayoutWidth() const override { return measured[Horizontal]; }
    LayoutSize LayoutHeight() const override { return measured[Vertical]; }
    int LayoutPriority() const override { return 1; }

    Padding padding;
    /// Where the children gather when they leave room: `Anchor::TopLeft`, `Anchor::Center`...
    Anchor align = Anchor::Center;

protected:
    struct Item {
        Ref<Node> node;
        LayoutSources sources;
        LayoutSize size;
        std::optional<float> placedAt[2];
    };

    /// Puts the child's left or top edge `offset` inside the padding.
    void PlaceItem(Item& item, Axis axis, float offset) const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How much of `spare` lies before the children, from the left or the top.
    float Lead(Axis axis, float spare) const;

    std::vector<Item> items;
    LayoutSize measured[2];

private:
    void Gather(bool forget) override;
    bool PlacesChildren() const override { return true; }
};

/// How a row or column sizes its children along one axis.
enum class ChildSize {
    /// Each keeps its size, unless it has a `LayoutElement` or a stretched anchor, which makes it flexible.
    Own,
    /// Each gets what its layout sources ask for.
    Preferred,
    /// The same, and all share the room that is left.
    Fill,
    /// All get the same share of the room.
    Equal,
};

/// A row from the left, or a column from the top.
class LinearLayout : public LayoutGroup {
public:
    static constexpr bool copyable = true;

    explicit LinearLayout(Axis direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    Axis direction;
    float spacing;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;

private:
    void Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    LayoutSize SizeOf(const Item& item, Axis axis) const;
};

/// Equal cells in reading order; with `rows` set it fills column by column, for a list that scrolls sideways.
class GridLayout : public LayoutGroup {
public:
    static constexpr bool copyable = true;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// With neither set, there are as many columns as fit.
    int columns = 0;
    int rows = 0;
    /// A last line that is not full stands centred under the full ones, not at their start.
    bool centresLastLine = false;

private:
    void Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    int Cells(Axis axis) const;
    float Span(Axis axis) const;
};

} // namespace Engine
