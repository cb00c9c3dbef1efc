#pragma once

#include "engine/base/Affine.h"

#include <box2d/b2_math.h>

namespace Engine {

class Node;

inline b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

/// Where something is in a physics world, in its units and in degrees.
struct Placement {
    Vec2 position{0, 0};
    float angle = 0;

    static Placement Of(const Affine& space);
    /// Turns the short way.
    Placement Towards(const Placement& other, float share) const;
    b2Transform Transform() const { return {ToBox(position), b2Rot(glm::radians(angle))}; }
    bool operator==(const Placement&) const = default;
};

/// The space of `node` in the physics units of the world on `world`, which is the node or above it. It is worked out
/// from the nodes between them alone, so it is exact whatever happens further up.
Affine SpaceOf(const Node& node, const Node& world, float unitScale);

/// Keeps what game code got wrong away from the solver, which would abort on it.
inline float Sane(float value) { return std::isfinite(value) ? std::clamp(value, -1e6f, 1e6f) : 0; }
inline Vec2 Sane(Vec2 value) { return {Sane(value.x), Sane(value.y)}; }

} // namespace Engine
