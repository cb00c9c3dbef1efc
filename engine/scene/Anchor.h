#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Where a node hangs in its parent's rectangle, in fractions from the bottom left. Where `min` and `max` differ the
/// node stretches with its parent. The pivot is the point of the node that its position, scale and rotation refer to.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    /// A point of the parent, with the same point of the node as pivot.
    static const Anchor Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
    /// Stretched along one edge of the parent, across its middle, or over all of it.
    static const Anchor TopEdge, BottomEdge, LeftEdge, RightEdge, Across, Upright, Fill;
};

/// Where a new node goes. On a stretched axis `size` is added to the stretch, so 0 fits exactly.
struct Place {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
};

} // namespace Engine
