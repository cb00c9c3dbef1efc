#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes its node's pivot the one vanishing point for all that is tilted inside it: a drum, a cube. Without it, the
/// outermost tilted node is seen from straight in front, which suits a card flip.
class Perspective : public Component {
public:
    static constexpr bool copyable = true;
    static constexpr float defaultDistance = 1400;

    Perspective() = default;
    explicit Perspective(float distance) : distance(distance) {}

    /// From the eye to the node, in design units. Nearer is more dramatic.
    float distance = defaultDistance;
};

} // namespace Engine
