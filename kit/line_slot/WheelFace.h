#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

/// A wheel's picture under the picture "pointer", with a label on each slice. Slice 0 starts at the top and the
/// others follow clockwise, so a turn of `i * 360 / slices` degrees brings slice i to the pointer.
struct WheelFace {
    static constexpr float diameter = 820;

    Ref<Node> wheel, pointer;
    /// Each reaches from the middle towards its slice, which lies straight up in its own units.
    std::vector<Ref<Node>> spokes;
    std::vector<Ref<Label>> labels;
};

WheelFace BuildWheelFace(Node& parent, Vec2 at, int slices, std::string_view picture = "wheel");

} // namespace Kit::LineSlot
