#pragma once

#include "engine/physics/ColliderProxy.h"

#include <box2d/b2_world_callbacks.h>

#include <list>
#include <vector>

namespace Engine {

/// The work behind a `PhysicsWorld`. Components are added when they are enabled, and dropped at the first step that
/// finds them disabled or gone; no game code runs while the solver does.
class Simulation : b2ContactListener {
public:
    explicit Simulation(PhysicsWorld& owner);

    static Simulation& Of(Node& node) { return *PhysicsWorld::Of(node).simulation; }
    static void Register(PhysicsWorld& world);
    static void StepAll();

    void Add(Body& body);
    void Add(Collider& collider);
    const BodyProxy* Find(const Node& node) const;
    /// Once a frame.
    void MoveNodes();

private:
    struct Touch {
        std::pair<unsigned, unsigned> ids;
        bool isTrigger;
        Ref<Collider> first;
        Ref<Collider> second;

        auto Key() const { return std::pair(ids, isTrigger); }
    };

    void Step();
    template <class T> bool IsStillHere(const Ref<T>& component);
    void RemoveBodies(const std::function<bool(const BodyProxy&)>& shouldGo);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void FindTriggerTouches();
    void NoteTouch(const ColliderProxy& one, const ColliderProxy& other, bool isTrigger);
    void RaiseEvents();
    bool IsSimulated(unsigned colliderId) const;

    PhysicsWorld& world;
    b2World solver{{0, 0}};
    std::list<BodyProxy> bodies;
    std::list<ColliderProxy> colliders;
    unsigned nextId = 0;
    std::vector<Touch> touches;
    std::vector<Touch> lastTouches;
    /// How far the frame's time is past the last step.
    float lead = 0;
};

} // namespace Engine
