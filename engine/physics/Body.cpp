/*
 * Registers a body with its world's simulation when enabled, and reads or sets its position in
 * physics units.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/Node.h"

namespace Engine {

void Body::OnEnable() { Simulation::Of(GetNode()).Add(*this); }

PhysicsWorld& Body::World() const { return PhysicsWorld::Of(GetNode()); }

Vec2 Body::Position() const {
    const BodyProxy* proxy = IsActiveAndEnabled() && simulated ? Simulation::Of(GetNode()).Find(GetNode()) : nullptr;
    // The solver's position counts only while the node is where the proxy left it.
    return proxy && !proxy->WasMovedByHand() ? proxy->now.position : World().PositionOf(GetNode());
}

void Body::SetPosition(Vec2 position) {
    const PhysicsWorld& world = World();
    const Affine parent = SpaceOf(*GetNode().Parent(), world.GetNode(), world.unitScale);
    // A parent scaled to nothing has no inverse.
    if (parent.Determinant() != 0) GetNode().SetLocalPosition(parent.Inverse(position));
}

} // namespace Engine
