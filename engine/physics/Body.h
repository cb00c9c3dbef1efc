#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsWorld;

enum class BodyType {
    /// Moved by gravity, forces and collisions.
    Dynamic,
    /// Moved only by its velocity.
    Kinematic
};

/// Lets the simulation move a node; the colliders on the same node give it its shape. Moving the node by hand puts the
/// body there. What only code or tweens move (a peg, a wheel's slice) needs a collider and no body.
///
/// Lengths are physics units (see `PhysicsWorld`), angles degrees. The fields may be changed at any moment, also in a
/// contact callback. A body that is disabled or inactive is not simulated.
class Body : public Component {
public:
    static constexpr bool copyable = true;

    explicit Body(BodyType bodyType = BodyType::Dynamic) : type(bodyType) {}

    BodyType type;
    Vec2 velocity{0, 0};
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezeRotation = false;
    /// While false the body stands still and its colliders touch nothing.
    bool simulated = true;

    /// Acts during the next step.
    void AddForce(Vec2 added) { force += added; }
    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

    /// As of the last step. The node trails it by less than a step, so as to move evenly at any frame rate.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    PhysicsWorld& World() const;

protected:
    void OnEnable() override;
    void OnDisable() override { force = {0, 0}; }

private:
    friend class BodyProxy;
    Vec2 force{0, 0};
};

} // namespace Engine
