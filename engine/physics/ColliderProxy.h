#pragma once

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

/// The solver's side of a `Collider`. A solid one is a fixture, on its node's body or on a static one of its own.
/// A trigger is not in the solver at all, whose sensors see neither two things moved by hand nor a fast pass.
class ColliderProxy {
public:
    ColliderProxy(Collider& component, const PhysicsWorld& owner, b2World& solver, unsigned number);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Before a step. `body` is that of its node, or null.
    void FollowNode(const BodyProxy* body);
    /// After a step.
    void FollowBody();
    /// Before its body's proxy is destroyed.
    void LeaveBody(const BodyProxy& body);

    bool IsSimulated() const { return !host || (host->body && host->body->simulated); }
    /// Whether the two overlapped at any moment of the last step.
    bool Met(const ColliderProxy& other) const;

    const Ref<Collider> collider;
    /// Counts up in the order that colliders were enabled, which is the order of their events.
    const unsigned id;

private:
    /// In physics units, around the node's pivot.
    struct Form {
        ColliderShape shape = ColliderShape::Box;
        Vec2 centre{0, 0};
        Vec2 halfSize{0, 0};
        PhysicsMaterial material;
    };

    void Reshape(const Affine& space);
    void DropFixture();
    const b2Shape& Outline() const;

    const PhysicsWorld& world;
    b2Body* const ownBody;
    const BodyProxy* host = nullptr;
    b2Fixture* fixture = nullptr;
    Form form;
    b2CircleShape circle;
    b2PolygonShape box;
    bool placed = false;
    Placement before;
    Placement now;
    /// How far it extends from the pivot, and how far any point of it moved in the last step.
    float reach = 0;
    float travel = 0;
};

} // namespace Engine
