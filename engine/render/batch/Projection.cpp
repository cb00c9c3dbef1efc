/*
 * Builds the matrix that takes a point of a node's plane to homogeneous pixels, and answers
 * questions about where things land. `Of` leaves a plane without depth affine, and bends any other
 * towards a vanishing point; the other methods only read the matrix.
 */
#include "engine/render/batch/Projection.h"

#include "engine/render/Perspective.h"
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

namespace Engine::Render {
namespace {

// Keeps a point level with the eye or behind it from dividing by zero or flipping sign.
constexpr float nearestDivisor = 1e-3f;

struct Eye {
    Vec2 vanishingPoint;
    float distance;
};

// The nearest enabled `Perspective` upwards wins. Without one, the topmost node that is tilted or
// has depth gives the vanishing point.
Eye FindEye(const Node& node) {
    const Node* facing = &node;
    float distance = Perspective::defaultDistance;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* perspective = above->Get<Perspective>(); perspective && perspective->IsEnabled()) {
            facing = above;
            distance = perspective->distance;
            break;
        }
        if (above->Tilt() != Vec2(0) || above->Depth() != 0) facing = above;
    }
    const float depthScale = facing->Parent() ? glm::length(Vec3(facing->Parent()->WorldMatrix()[2])) : 1;
    return {Vec2(facing->WorldMatrix()[3]), std::max(distance * depthScale, 1.0f)};
}

} // namespace

Projection Projection::Of(const Node& node) {
    const Mat4& world = node.WorldMatrix();
    const auto &x = world[0], &y = world[1], &origin = world[3];
    Projection projection{{x.x, x.y, 0, y.x, y.y, 0, origin.x, origin.y, 1}};
    if (x.z == 0 && y.z == 0 && origin.z == 0) return projection;

    // The divisor becomes 1 + z / distance: at a depth equal to the distance it is 2, and the
    // point lands halfway to the vanishing point.
    const Eye eye = FindEye(node);
    const Vec3 perUnitOfDepth = Vec3(eye.vanishingPoint, 1) / eye.distance;
    projection.matrix[0] += perUnitOfDepth * x.z;
    projection.matrix[1] += perUnitOfDepth * y.z;
    projection.matrix[2] += perUnitOfDepth * origin.z;
    return projection;
}

Rect Projection::Bounds(const Rect& local) const {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
        const Vec3 point = Apply(corner);
        const Vec2 pixel = Vec2(point) / std::max(point.z, nearestDivisor);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

std::optional<Vec2> Projection::ToLocal(Vec2 pixel) const {
    if (std::abs(SignedArea()) < 1e-9f) return std::nullopt;
    const Vec3 local = glm::inverse(matrix) * Vec3(pixel, 1);
    // The inverse yields one over the point's divisor here, so zero or less means that it is not
    // in front of the eye.
    if (local.z <= 0) return std::nullopt;
    return Vec2(local) / local.z;
}

// Multiplying by the inverse from the right keeps each point's dot product the same after
// projection; the matrix must be invertible.
Plane Projection::HalfPlane(Vec2 localPoint, Vec2 inward) const {
    return Vec3(inward, -glm::dot(inward, localPoint)) * glm::inverse(matrix);
}

float Projection::SignedArea() const {
    const float divisor = std::max(matrix[2].z, nearestDivisor);
    // A flat plane's points are not divided, and a division by one would give the same.
    if (divisor == 1) return glm::determinant(matrix);
    // The Jacobian of a projective map at its origin is the determinant over the divisor cubed.
    return glm::determinant(matrix) / (divisor * divisor * divisor);
}

bool Projection::IsUpright() const {
    const Vec3 &x = matrix[0], &y = matrix[1];
    const float straight = std::abs(x.x) + std::abs(y.y);
    const float turned = std::abs(x.y) + std::abs(y.x);
    return x.z == 0 && y.z == 0 && std::min(straight, turned) <= 1e-5f * std::max(straight, turned);
}

} // namespace Engine::Render
