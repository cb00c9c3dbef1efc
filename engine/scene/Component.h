#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace Engine {

class Component;
class Node;

namespace Detail {
class Lifecycle;
struct CopyOps {
    std::size_t size;
    Component* (*copyInto)(void* memory, const void* original);
};
} // namespace Detail

/// A behaviour or a look, owned by its node. Make one with `Node::Add`; the node is not known in the constructor.
///
/// `Awake` runs once, inside the call that first makes the node active, then `OnEnable`; `Start` comes before the
/// first update. `OnDisable` runs at once on deactivation and before `OnDestroy`. A component may destroy itself or
/// anything else in any of these: memory is freed only when the frame ends.
class Component : public Object {
public:
    /// Set this to true in a class whose copy constructor makes a working duplicate, to allow `Node::Clone`.
    static constexpr bool copyable = false;

    Component() = default;
    Component(const Component& original) : Object(original), enabled(original.enabled) {}

    Node& GetNode() const { return *node; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return running; }
    /// Removes this component alone.
    void Destroy();

    /// Runs the routine to its first wait. It ends when the node is deactivated or destroyed; on an inactive node it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// For a coroutine lambda, passed uncalled so that its captures are kept.
    RoutineHandle StartRoutine(std::function<Routine()> body) { return StartRoutine(AsRoutine(std::move(body))); }
    /// Stops what `handle` runs, and starts `routine` in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Overrides must not call these three: reaching one takes the component off that list.
    virtual void FixedUpdate() { unusedTicks |= 1; }
    virtual void Update() { unusedTicks |= 2; }
    virtual void LateUpdate() { unusedTicks |= 4; }
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Detail::Lifecycle;

    Node* node = nullptr;
    const Detail::CopyOps* copyOps = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;
    bool destroying = false;
    unsigned char unusedTicks = 0;
    unsigned char listedTicks = 0;
};

} // namespace Engine
