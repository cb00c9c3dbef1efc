#pragma once

#include "core/services/PlatformContainer.h"
#include "engine/scene/Scene.h"

namespace Platform::Core {

/// The base of a manager that exists once. The first to wake becomes the instance and is registered in the container
/// under `T`; a later one destroys its whole node. A manager with set-up of its own writes
///
///     void Awake() override { Singleton::Awake(); if (!IsInstance()) return; ... }
template <class T> class Singleton : public Component {
public:
    /// Empty when there is none; it never makes one.
    static Ref<T> Instance() {
        if (!instance) instance = PlatformContainer::TryResolveService<T>();
        return instance;
    }

    /// Moves the node to the persistent scene when it wakes.
    bool keepAcrossScenes = true;
    /// The one that woke last is the instance, and none is moved or destroyed.
    bool multipleInstanceAllowed = false;

protected:
    bool IsInstance() const { return instance.Get() == this; }

    void Awake() override {
        if (instance && !multipleInstanceAllowed) {
            if (!IsInstance()) GetNode().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        Node& persistent = Scene::Persistent().Root();
        if (keepAcrossScenes && !multipleInstanceAllowed && GetNode().Parent() != &persistent) {
            GetNode().SetParent(persistent, Keep::Local);
        }
        PlatformContainer::RegisterService<T>(instance);
    }

    void OnDestroy() override {
        if (IsInstance()) instance = nullptr;
    }

private:
    static inline Ref<T> instance;
};

} // namespace Platform::Core
