#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Clips the node's descendants to its rectangle, at any rotation. It costs no draw call.
class RectMask : public Component {
public:
    static constexpr bool copyable = true;

    RectMask() = default;
    explicit RectMask(Vec2 padding) : padding(padding) {}

    /// What is kept, in the node's own units.
    Rect Area() const;

    /// Taken off the left and right, and off the top and bottom. Negative values leave room for a glow.
    Vec2 padding{0, 0};
};

/// Clips the node's descendants to where its own graphic is at least half opaque, whatever the graphic's colour. It
/// costs about three draw calls and has a hard edge: prefer `RectMask`, or an `Image` with a shape, where they do.
class Mask : public Component {
public:
    static constexpr bool copyable = true;

    Mask() = default;
    explicit Mask(bool showMaskGraphic) : showMaskGraphic(showMaskGraphic) {}

    bool showMaskGraphic = true;
};

} // namespace Engine
