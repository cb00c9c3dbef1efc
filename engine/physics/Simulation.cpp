/*
 * Advances the active worlds by a fixed time and reports touches. A step drops stale proxies,
 * brings the rest in line with their nodes, solves, takes the results back and raises events last,
 * since listeners may change the scene. Solid touches come from the solver's callback and trigger
 * touches from a search over pairs; both land in `touches`, and comparing that with the previous
 * step's list tells enter, stay and exit apart. Between steps `MoveNodes` moves the nodes by the
 * share of a step in `lead`.
 */
#include "engine/physics/Simulation.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

#include <box2d/b2_contact.h>

namespace Engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

std::vector<Ref<PhysicsWorld>> worlds;

const FrameHook stepHook{Phase::FixedStep, Simulation::StepAll};

bool ListensToTriggers(const Collider& collider) {
    return collider.onTriggerEnter.HasListeners() || collider.onTriggerStay.HasListeners() ||
           collider.onTriggerExit.HasListeners();
}

bool IsOn(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

/// The second hears of it also when the first one's listener has switched it off.
void RaiseOnBoth(const Ref<Collider>& first, const Ref<Collider>& second, Event<Collider&> Collider::* event) {
    // An earlier listener in the same step may have switched either one off, so both are checked
    // again here.
    if (!IsOn(first) || !IsOn(second)) return;
    ((*first).*event).Raise(*second);
    if (first && second) ((*second).*event).Raise(*first);
}

} // namespace

Simulation::Simulation(PhysicsWorld& owner) : world(owner) {
    // Box2D skips contacts that have no awake body, so `PreSolve` would not be called for a ball
    // asleep on the floor, and its touch would look like an exit.
    solver.SetAllowSleeping(false);
    solver.SetContactListener(this);
}

void Simulation::Register(PhysicsWorld& world) { worlds.emplace_back(world); }

void Simulation::StepAll() {
    std::erase_if(worlds, [](const Ref<PhysicsWorld>& world) { return !world; });
    // Listeners run inside `Step` and may add a world, which can reallocate the vector, so the
    // loop goes by index and reads the size afresh.
    for (std::size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i] && worlds[i]->IsActiveAndEnabled()) worlds[i]->simulation->Step();
}

void Simulation::Add(Body& body) {
    RemoveBodies([&](const BodyProxy& proxy) { return proxy.body.Get() == &body; });
    bodies.emplace_back(body, world, solver);
}

void Simulation::Add(Collider& collider) {
    // Enabling again before the next step would otherwise leave two proxies for one collider. The
    // new one gets a new id, so its touches count as new.
    colliders.remove_if([&](const ColliderProxy& proxy) { return proxy.collider.Get() == &collider; });
    colliders.emplace_back(collider, world, solver, nextId++);
}

const BodyProxy* Simulation::Find(const Node& node) const {
    for (const BodyProxy& proxy : bodies)
        if (proxy.body && &proxy.body->GetNode() == &node) return &proxy;
    return nullptr;
}

void Simulation::RemoveBodies(const std::function<bool(const BodyProxy&)>& shouldGo) {
    bodies.remove_if([&](const BodyProxy& body) {
        if (!shouldGo(body)) return false;
        for (ColliderProxy& collider : colliders) collider.LeaveBody(body);
        return true;
    });
}

/// Hands a component whose node has left this world over to its new one.
template <class T> bool Simulation::IsStillHere(const Ref<T>& component) {
    if (!component || !component->IsActiveAndEnabled()) return false;
    Node& node = component->GetNode();
    if (node.IsInside(world.GetNode())) return true;
    Of(node).Add(*component);
    return false;
}

void Simulation::Step() {
    lead -= Clock::fixedStep;
    RemoveBodies([this](const BodyProxy& proxy) { return !IsStillHere(proxy.body); });
    colliders.remove_if([this](const ColliderProxy& proxy) { return !IsStillHere(proxy.collider); });

    for (BodyProxy& body : bodies) body.FollowNode();
    for (ColliderProxy& collider : colliders) collider.FollowNode(Find(collider.collider->GetNode()));
    for (BodyProxy& body : bodies) body.TakeFields();

    std::swap(touches, lastTouches);
    touches.clear();
    solver.SetGravity(ToBox(Sane(world.gravity)));
    solver.Step(Clock::fixedStep, velocityIterations, positionIterations);

    for (BodyProxy& body : bodies) body.GiveResults();
    for (ColliderProxy& collider : colliders) collider.FollowBody();
    FindTriggerTouches();
    RaiseEvents();
}

// Box2D calls this while the world is locked, and possibly more than once a step for one touching
// contact, so it only notes the pair.
void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    const auto proxyOf = [](b2Fixture* fixture) -> const ColliderProxy& {
        return *reinterpret_cast<const ColliderProxy*>(fixture->GetUserData().pointer);
    };
    NoteTouch(proxyOf(contact->GetFixtureA()), proxyOf(contact->GetFixtureB()), false);
}

void Simulation::FindTriggerTouches() {
    for (const ColliderProxy& listener : colliders) {
        if (!listener.IsSimulated() || !ListensToTriggers(*listener.collider)) continue;
        for (const ColliderProxy& other : colliders) {
            const bool reports = listener.collider->isTrigger || other.collider->isTrigger;
            if (reports && &other != &listener && other.IsSimulated() && listener.Met(other))
                NoteTouch(listener, other, true);
        }
    }
}

void Simulation::NoteTouch(const ColliderProxy& one, const ColliderProxy& other, bool isTrigger) {
    // Smaller id first gives a pair one key whichever side found it: 7 with 3 becomes {3, 7}.
    if (one.id > other.id) return NoteTouch(other, one, isTrigger);
    if (&one.collider->GetNode() == &other.collider->GetNode()) return;
    touches.push_back({{one.id, other.id}, isTrigger, one.collider, other.collider});
}

void Simulation::RaiseEvents() {
    // A pair can be noted twice, as when both sides listen to triggers. The sort also serves the
    // binary searches, here and in the next step, when this list is `lastTouches`.
    std::ranges::sort(touches, {}, &Touch::Key);
    touches.erase(std::ranges::unique(touches, {}, &Touch::Key).begin(), touches.end());

    for (const Touch& touch : lastTouches) {
        if (std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key)) continue;
        // No exit is raised when either collider has lost its proxy or its body is not simulated.
        // After a re-enable the old id is no longer found.
        if (!IsSimulated(touch.ids.first) || !IsSimulated(touch.ids.second)) continue;
        RaiseOnBoth(touch.first, touch.second, touch.isTrigger ? &Collider::onTriggerExit : &Collider::onCollisionExit);
    }
    for (const Touch& touch : touches) {
        const bool isNew = !std::ranges::binary_search(lastTouches, touch.Key(), {}, &Touch::Key);
        if (touch.isTrigger)
            RaiseOnBoth(touch.first, touch.second, isNew ? &Collider::onTriggerEnter : &Collider::onTriggerStay);
        else if (isNew) RaiseOnBoth(touch.first, touch.second, &Collider::onCollisionEnter);
    }
}

bool Simulation::IsSimulated(unsigned colliderId) const {
    const auto found = std::ranges::find(colliders, colliderId, &ColliderProxy::id);
    return found != colliders.end() && found->IsSimulated();
}

void Simulation::MoveNodes() {
    // With a step of 0.02 s and a lead of 0.010, a frame of 0.016 that held one step gives 0.010 -
    // 0.020 + 0.016 = 0.006, a share of 0.3. The clamp keeps the share within 0 to 1.
    lead = std::clamp(lead + Clock::DeltaTime(), 0.0f, Clock::fixedStep);
    for (BodyProxy& body : bodies) body.MoveNode(lead / Clock::fixedStep);
}

} // namespace Engine
