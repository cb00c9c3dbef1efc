/*
 * Mirrors one Collider as a Box2D shape and finds out whether two of them touched during a step.
 * FollowNode takes the node's place, updates the shape and hangs a fixture on the host body, or on
 * a body of its own without a host. FollowBody then settles the path and `travel` of the step,
 * which Met needs to test both shapes along their way.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/scene/Node.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace Engine {
namespace {

// Keeps a node scaled to nothing from giving a shape without area, and the stride in Met above
// zero.
constexpr float minHalfSize = 0.005f;
/// Smaller changes of a shape are rounding.
constexpr float shapeTolerance = 1e-3f;
/// More than this in one step is a jump to a new place, not a movement.
constexpr float jumpDistance = 4;
constexpr float jumpDegrees = 60;
constexpr float maxSweepSamples = 64;

float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }

} // namespace

ColliderProxy::ColliderProxy(Collider& component, const PhysicsWorld& owner, b2World& solver, unsigned number)
    : collider(component), id(number), world(owner), ownBody(NewBody(solver)) {}

ColliderProxy::~ColliderProxy() {
    DropFixture();
    ownBody->GetWorld()->DestroyBody(ownBody);
}

void ColliderProxy::DropFixture() {
    // The fixture may sit on the host's body or on this one's own, so it is asked for its body.
    if (fixture) fixture->GetBody()->DestroyFixture(fixture);
    fixture = nullptr;
}

// Must run before that body is destroyed: Box2D frees the fixtures with it, and `fixture` and
// `host` would dangle.
void ColliderProxy::LeaveBody(const BodyProxy& body) {
    if (host != &body) return;
    DropFixture();
    host = nullptr;
}

void ColliderProxy::FollowNode(const BodyProxy* body) {
    const Affine space = SpaceOf(collider->GetNode(), world.GetNode(), world.unitScale);
    const Placement place = Placement::Of(space);
    const bool isNew = !std::exchange(placed, true);
    before = isNew ? place : now;
    now = place;
    // Kept in place even while a host carries the fixture, so the collider can fall back on it at
    // once.
    if (isNew || now != before) ownBody->SetTransform(ToBox(now.position), glm::radians(now.angle));

    // A fixture cannot change bodies, so a new host needs a new one. A trigger has none, but keeps
    // its outline for Met.
    if (std::exchange(host, body) != body || collider->isTrigger) DropFixture();
    Reshape(space);
    if (fixture || collider->isTrigger) return;

    b2FixtureDef definition;
    definition.shape = &Outline();
    // Only the spread of mass matters here; BodyProxy::TakeFields scales the total to the body's
    // mass.
    definition.density = 1;
    definition.friction = std::max(0.0f, Sane(form.material.friction));
    definition.restitution = Sane(form.material.bounciness);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture = (host ? host->solid : ownBody)->CreateFixture(&definition);
}

void ColliderProxy::Reshape(const Affine& space) {
    const Collider& wanted = *collider;
    const Rect rect = wanted.GetNode().LocalRect();
    // A mirrored space has a negative determinant and gives a negative y scale: at -2 an offset of
    // 5 lands at -10, while the size stays positive.
    const Vec2 scale{glm::length(space.x), std::copysign(glm::length(space.y), space.Determinant())};
    const Vec2 size = wanted.size == Vec2(0) ? rect.Size() : wanted.size;
    const Form next{wanted.shape, Sane((rect.Center() + wanted.offset) * scale),
                    glm::max(Sane(glm::abs(size * scale)) / 2.0f, Vec2(minHalfSize)), wanted.material};
    const float change = glm::distance(next.centre, form.centre) + glm::distance(next.halfSize, form.halfSize);
    // The comparison is with the shape last built, not last seen, so slow changes add up until
    // they pass the tolerance.
    if (next.shape == form.shape && next.material == form.material && change < shapeTolerance) return;

    DropFixture();
    form = next;
    circle.m_p = ToBox(form.centre);
    circle.m_radius = ShorterSide(form.halfSize);
    box.SetAsBox(form.halfSize.x, form.halfSize.y, ToBox(form.centre), 0);
    // No point of the shape is farther from the node's position than this, however it turns.
    reach = glm::length(form.centre) + glm::length(form.halfSize) + b2_polygonRadius;
}

const b2Shape& ColliderProxy::Outline() const {
    if (form.shape == ColliderShape::Circle) return circle;
    return box;
}

void ColliderProxy::FollowBody() {
    if (host) {
        before = host->before;
        now = host->now;
    }
    const float distance = glm::distance(before.position, now.position);
    const float turn = std::abs(DeltaAngle(before.angle, now.angle));
    const bool jumped = !host && (distance > jumpDistance || turn > jumpDegrees);
    if (jumped) before = now;
    // An upper limit for the way of any point: a turn of 30 degrees at a reach of 2 adds about
    // 1.05.
    travel = jumped ? 0 : distance + glm::radians(turn) * reach;
}

bool ColliderProxy::Met(const ColliderProxy& other) const {
    const float bothTravel = travel + other.travel;
    const float range = reach + other.reach + bothTravel;
    const Vec2 apart = now.position - other.now.position;
    // Farther apart than both reaches and both travels together, they cannot have met at any
    // moment of the step.
    if (glm::dot(apart, apart) > range * range) return false;

    const float stride = ShorterSide(form.halfSize) + ShorterSide(other.form.halfSize);
    // Samples lie about one stride apart: a travel of 3 with shorter half sides of 0.5 and 0.25
    // gives 3 / 0.75 = 4.
    const int samples = int(std::clamp(std::ceil(bothTravel / stride), 1.0f, maxSweepSamples));
    // Goes backwards from the end of the step, so shapes that still touch are found by the first
    // test.
    for (int sample = samples; sample > 0; --sample) {
        const float share = float(sample) / float(samples);
        if (b2TestOverlap(&Outline(), 0, &other.Outline(), 0, before.Towards(now, share).Transform(),
                          other.before.Towards(other.now, share).Transform()))
            return true;
    }
    return false;
}

} // namespace Engine
