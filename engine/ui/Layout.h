#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LayoutSource.h"

namespace Engine {

/// Indexes a `Vec2`.
enum Axis { Horizontal = 0, Vertical = 1 };

/// `20`, `{40, 20}` (sides, top and bottom) or `{left, top, right, bottom}`.
struct Padding {
    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float x, float y) : Padding(x, y, x, y) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    constexpr float Sum(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }

    float left, top, right, bottom;
};

/// Layouts follow changes by themselves before each frame is drawn. This brings those in and under `node` up to date
/// at once, also while it is inactive, and puts back children that were moved by hand.
void RebuildLayout(Node& node);
/// Brings every active layout up to date at once.
void UpdateLayouts();

/// The base of what sizes or places nodes. For each axis in turn, all are measured from the leaves up and then
/// arranged from the root down.
class LayoutController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called when the tree has changed, to renew whatever is remembered of it.
    virtual void Gather(bool /*forget*/) {}
    virtual void Measure(Axis) {}
    virtual void Arrange(Axis) {}
    /// One that sizes its own node measures after, and arranges before, one that places the children.
    virtual bool PlacesChildren() const { return false; }

private:
    friend class LayoutPass;
};

/// Overrides what its node asks of the layout above it: `Add<LayoutElement>(LayoutSize{.flexible = 1})`.
class LayoutElement : public Component, public LayoutSource {
public:
    static constexpr bool copyable = true;

    explicit LayoutElement(LayoutSize width = {}, LayoutSize height = {}) : width(width), height(height) {}

    LayoutSize LayoutWidth() const override { return width; }
    LayoutSize LayoutHeight() const override { return height; }
    int LayoutPriority() const override { return 2; }

    LayoutSize width;
    LayoutSize height;
    /// Leaves the node where it is, and keeps no room for it.
    bool ignoreLayout = false;
};

/// The layout sources of one node, found once for as long as the tree stays the same.
class LayoutSources {
public:
    void Gather(const Node& node);
    /// Nothing in the answer is negative.
    LayoutSize Ask(Axis axis) const;
    bool IsIgnored() const { return element && element->ignoreLayout; }
    /// Whether a `LayoutElement` has a wish on this axis.
    bool IsOverridden(Axis axis) const;

private:
    std::vector<const LayoutSource*> sources;
    const LayoutElement* element = nullptr;
};

/// Sets one side of a node, and leaves the other as it is.
void SetLength(Node& node, Axis axis, float length);
inline bool IsStretched(const Anchor& anchor, Axis axis) { return anchor.min[axis] != anchor.max[axis]; }

} // namespace Engine
