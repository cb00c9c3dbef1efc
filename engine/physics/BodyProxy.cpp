/*
 * Carries the state of one Body between its node and a Box2D body. FollowNode and TakeFields feed
 * the solver before a step, GiveResults reads it afterwards, and MoveNode shows the node between
 * `before` and `now`. RememberNode notes where the node was left, and a difference found later
 * counts as a move by hand.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/scene/Node.h"

#include <box2d/b2_body.h>

namespace Engine {
namespace {

constexpr float minMass = 1e-4f;

} // namespace

b2Body* NewBody(b2World& solver) {
    const b2BodyDef definition;
    return solver.CreateBody(&definition);
}

BodyProxy::BodyProxy(Body& component, const PhysicsWorld& owner, b2World& solver)
    : body(component), solid(NewBody(solver)), world(owner) {}

BodyProxy::~BodyProxy() { solid->GetWorld()->DestroyBody(solid); }

bool BodyProxy::WasMovedByHand() const {
    const Node& node = body->GetNode();
    return node.Parent() != parentLeft || node.Position() != positionLeft || node.Rotation() != rotationLeft;
}

void BodyProxy::RememberNode() {
    const Node& node = body->GetNode();
    parentLeft = node.Parent();
    positionLeft = node.Position();
    rotationLeft = node.Rotation();
}

void BodyProxy::FollowNode() {
    // The remembered parent starts as null, so a node with a parent counts as moved the first time
    // and the body starts at its place.
    if (WasMovedByHand() || !body->simulated) {
        now = Placement::Of(SpaceOf(body->GetNode(), world.GetNode(), world.unitScale));
        solid->SetTransform(ToBox(now.position), glm::radians(now.angle));
        RememberNode();
    }
    // The next step starts here; after a move by hand both are the new place, so MoveNode does not
    // glide there.
    before = now;
}

void BodyProxy::TakeFields() {
    Body& wanted = *body;
    solid->SetType(wanted.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    solid->SetEnabled(wanted.simulated);
    solid->SetFixedRotation(wanted.freezeRotation);
    solid->SetGravityScale(Sane(wanted.gravityScale));
    solid->SetLinearDamping(std::max(0.0f, Sane(wanted.linearDamping)));
    solid->SetAngularDamping(std::max(0.0f, Sane(wanted.angularDamping)));

    // The colliders say how the mass is spread, and the body how much there is.
    solid->ResetMassData();
    b2MassData spread;
    solid->GetMassData(&spread);
    // Box2D would take a mass of zero or less as 1.
    const float mass = std::max(Sane(wanted.mass), minMass);
    const bool turns = spread.mass > 0 && !wanted.freezeRotation;
    // The inertia scales with the mass: shapes of mass 4 and inertia 2 on a body of mass 1 give
    // 0.5.
    const b2MassData scaled{mass, spread.center, turns ? spread.I * mass / spread.mass : 0};
    solid->SetMassData(&scaled);

    // Velocities and force come last, because changes of type, fixed rotation and mass above can
    // alter them.
    solid->SetLinearVelocity(ToBox(Sane(wanted.velocity)));
    solid->SetAngularVelocity(wanted.freezeRotation ? 0 : glm::radians(Sane(wanted.angularVelocity)));
    solid->ApplyForceToCenter(ToBox(Sane(std::exchange(wanted.force, {0, 0}))), true);
}

void BodyProxy::GiveResults() {
    now = {FromBox(solid->GetPosition()), glm::degrees(solid->GetAngle())};
    body->velocity = FromBox(solid->GetLinearVelocity());
    body->angularVelocity = glm::degrees(solid->GetAngularVelocity());
}

void BodyProxy::MoveNode(float share) {
    if (!body || !body->IsActiveAndEnabled() || !body->simulated || WasMovedByHand()) return;
    Node& node = body->GetNode();
    const Affine parent = SpaceOf(*node.Parent(), world.GetNode(), world.unitScale);
    if (parent.Determinant() == 0) return;

    const Placement shown = before.Towards(now, share);
    node.SetLocalPosition(parent.Inverse(shown.position));
    // The shown angle is in the world's space, so the parent's is taken off: 45 under a parent at
    // 30 gives 15.
    node.SetRotation(shown.angle - Placement::Of(parent).angle);
    // Otherwise this move would pass for one by hand, and FollowNode would pull the body back to
    // the shown place.
    RememberNode();
}

} // namespace Engine
