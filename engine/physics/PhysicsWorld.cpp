/*
 * Ties a simulation to a scene node: it finds or makes the world for a node, converts positions
 * between the spaces, and hands the rest to the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/Node.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(float nodeUnitsPerUnit)
    : unitScale(nodeUnitsPerUnit), simulation(std::make_unique<Simulation>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Node& node) {
    // A world on the node itself is passed over unless the node has no parent. For a node directly
    // below the root, a missing world is added to the root.
    Node* above = node.Parent() ? node.Parent() : &node;
    if (PhysicsWorld* world = above->GetInParent<PhysicsWorld>()) return *world;
    while (above->Parent() && above->Parent()->Parent()) above = above->Parent();
    return above->Add<PhysicsWorld>();
}

Vec2 PhysicsWorld::PositionOf(const Node& inside) const { return SpaceOf(inside, GetNode(), unitScale).origin; }

Vec2 PhysicsWorld::ToWorld(Vec2 position) const { return GetNode().ToWorld(position * unitScale); }

Vec2 PhysicsWorld::FromWorld(Vec2 world) const { return GetNode().ToLocal(world) / unitScale; }

void PhysicsWorld::Awake() { Simulation::Register(*this); }

void PhysicsWorld::Update() { simulation->MoveNodes(); }

} // namespace Engine
