#pragma once

#include "engine/base/Math.h"

#include <glm/mat3x3.hpp>

#include <optional>

namespace Engine {
class Node;
}

namespace Engine::Render {

/// A half-plane: the homogeneous points whose dot product with it is not negative.
using Plane = Vec3;

/// How a node's plane lands on the screen, perspective included.
struct Projection {
    static Projection Of(const Node& node);

    /// Homogeneous: the pixel is xy / z.
    Vec3 Apply(Vec2 local) const {
        const Vec3 &x = matrix[0], &y = matrix[1], &origin = matrix[2];
        return {x.x * local.x + y.x * local.y + origin.x, x.y * local.x + y.y * local.y + origin.y,
                x.z * local.x + y.z * local.y + origin.z};
    }
    Rect Bounds(const Rect& local) const;
    /// Nothing when the plane is seen edge-on or has no size.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;
    Plane HalfPlane(Vec2 localPoint, Vec2 inward) const;
    /// Pixels covered by a square unit at the pivot; negative when the plane is seen from behind or mirrored.
    float SignedArea() const;
    /// Whether rectangles land as upright rectangles, as they do under any quarter turn.
    bool IsUpright() const;

    glm::mat3 matrix{1};
};

} // namespace Engine::Render
