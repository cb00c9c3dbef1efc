#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"

#include <box2d/b2_world.h>

namespace Engine {

/// A static body at the origin, which the solver owns.
b2Body* NewBody(b2World& solver);

/// The solver's side of a `Body`, and the traffic between it and the node.
class BodyProxy {
public:
    BodyProxy(Body& component, const PhysicsWorld& owner, b2World& solver);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Before a step: takes over a move by hand, then (once the colliders are attached) the fields and forces.
    void FollowNode();
    void TakeFields();
    /// After a step.
    void GiveResults();
    /// Puts the node that share of the way through the last step.
    void MoveNode(float share);

    /// Whether the node is somewhere else than this left it.
    bool WasMovedByHand() const;

    const Ref<Body> body;
    b2Body* const solid;
    Placement before;
    Placement now;

private:
    void RememberNode();

    const PhysicsWorld& world;
    const Node* parentLeft = nullptr;
    Vec2 positionLeft{0, 0};
    float rotationLeft = 0;
};

} // namespace Engine
