/*
 * Decides when each component callback runs. A changed flag or parent goes through `Refresh`,
 * which updates the active flags, wakes components and then switches `running`; switching on
 * queues a component for `Start` and for the tick lists that `Run` walks. `Destroy` marks its
 * targets, notifies them, and parks their memory until `FreeDestroyed`. Callbacks may re-enter
 * this code, so state is written before each call and checked again afterwards.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace Engine::Detail {
namespace {

struct Lists {
    std::vector<Ref<Component>> toStart;
    std::array<std::vector<Ref<Component>>, 3> ticking;
    std::vector<std::unique_ptr<Object>> destroyed;
};

Lists& TheLists() {
    static auto* const lists = new Lists;
    return *lists;
}

// An exception ends only this one callback: it is logged under the component's type, and the walk
// goes on.
template <class Body> void Call(Component& component, const char* what, Body body) {
    try {
        body();
    } catch (...) {
        Log::CurrentException(TypeName(typeid(component)) + "::" + what);
    }
}

} // namespace

void Lifecycle::UpdateFlags(Node& node, std::vector<Component*>& affected) {
    // A node without a parent is active only as a scene's root, so a detached subtree is inactive
    // whatever its own flags say.
    const bool active =
        node.activeSelf && !node.destroying && (node.parent ? node.parent->activeInTree : !!node.rootOf);
    // If this node's state holds, nothing below it can change either, so the walk stops here.
    if (active == node.activeInTree) return;
    node.activeInTree = active;
    for (const auto& component : node.components) affected.push_back(component.get());
    for (const auto& child : node.children) UpdateFlags(*child, affected);
}

void Lifecycle::Refresh(Node& node) {
    ++treeVersion;
    // Plain pointers are enough, because a component destroyed by a callback stays in memory until
    // `FreeDestroyed`.
    std::vector<Component*> affected;
    UpdateFlags(node, affected);
    if (node.activeInTree) {
        // Every `Awake` comes before the first `OnEnable`, so `OnEnable` can count on the
        // subtree's other components having been woken.
        for (Component* component : affected) Wake(*component);
    } else {
        for (Component* component : affected) component->StopAllRoutines();
    }
    for (Component* component : affected) Switch(*component);
}

void Lifecycle::Refresh(Component& component) {
    ++treeVersion;
    Wake(component);
    Switch(component);
}

void Lifecycle::Wake(Component& component) {
    // `enabled` is not asked, so a disabled component on an active node still gets `Awake`.
    if (component.awake || component.destroying || !component.node->activeInTree) return;
    component.awake = true;
    Call(component, "Awake", [&] { component.Awake(); });
}

// The only place that changes `running`. Repeated calls without a change do nothing, which keeps
// `OnEnable` and `OnDisable` in strict alternation.
void Lifecycle::Switch(Component& component) {
    const bool run = component.awake && component.enabled && !component.destroying && component.node->activeInTree;
    if (run == component.running) return;
    component.running = run;
    if (!run) return Call(component, "OnDisable", [&] { component.OnDisable(); });

    if (!component.started) TheLists().toStart.emplace_back(component);
    // Bits 1, 2 and 4 match those set by the base tick methods. A component that overrides only
    // `Update` first joins all three lists; after one run of each, `unusedTicks` is 5 and
    // `listedTicks` is 2, so enabling it again adds nothing.
    for (const Tick tick : {Fixed, Update, Late})
        if (!((component.unusedTicks | component.listedTicks) & 1 << tick)) {
            component.listedTicks |= 1 << tick;
            TheLists().ticking[tick].emplace_back(component);
        }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

// Marks the whole subtree before any callback runs, so none of it can be woken or destroyed a
// second time. Components already being destroyed are left out, as they get their calls elsewhere.
void Lifecycle::Condemn(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components) {
    node.destroying = true;
    node.activeInTree = false;
    nodes.push_back(&node);
    for (const auto& component : node.components)
        if (!std::exchange(component->destroying, true)) components.push_back(component.get());
    for (const auto& child : node.children) Condemn(*child, nodes, components);
}

// Handles stay good throughout, so that the components can still reach one another while they clean up.
void Lifecycle::Notify(const std::vector<Component*>& doomed) {
    for (Component* component : doomed) component->StopAllRoutines();
    for (Component* component : doomed) Switch(*component);
    // A component that never woke gets no `OnDestroy`.
    for (Component* component : doomed)
        if (component->awake) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
    for (Component* component : doomed) component->EndLife();
    ++treeVersion;
}

void Lifecycle::Destroy(Node& node) {
    if (node.destroying) return;
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    Condemn(node, nodes, components);
    Notify(components);
    for (Node* dead : nodes) dead->EndLife();
    // Detaching the top node is enough: it owns its components and children, so the subtree is
    // freed with it.
    if (node.parent) FreeLater(node.Detach());
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component.destroying, true)) return;
    Notify({&component});
    auto& siblings = component.node->components;
    // Looked up only after the callbacks, which may have added or removed siblings and so moved
    // the entries.
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    FreeLater(std::move(*entry));
    siblings.erase(entry);
}

void Lifecycle::FreeLater(std::unique_ptr<Object> object) { TheLists().destroyed.push_back(std::move(object)); }

void Lifecycle::FreeDestroyed() {
    // A destructor may destroy more.
    while (!TheLists().destroyed.empty()) std::exchange(TheLists().destroyed, {}).clear();
}

void Lifecycle::StartPending() {
    auto& toStart = TheLists().toStart;
    // `Start` may enable more components; they join the end of the list and start in this same
    // pass. One that is switched off by now is skipped, and `Switch` queues it again later because
    // `started` is still false.
    for (std::size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].Get();
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Call(*component, "Start", [&] { component->Start(); });
    }
    toStart.clear();
}

void Lifecycle::Run(Tick tick) {
    StartPending();
    auto& list = TheLists().ticking[tick];
    // The count is fixed up front, so components listed during the pass wait for the next one.
    // Indexing stays valid when the list grows.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || !component->running || !component->started) continue;
        if (tick == Fixed) Call(*component, "FixedUpdate", [&] { component->FixedUpdate(); });
        else if (tick == Update) Call(*component, "Update", [&] { component->Update(); });
        else Call(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
    // Removal waits until the walk is over. Clearing the listed bit lets `Switch` add a component
    // again once it is re-enabled, unless its base method was reached.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        if (component->running && !(component->unusedTicks & 1 << tick)) return false;
        component->listedTicks &= ~(1 << tick);
        return true;
    });
}

template <class Send> void Lifecycle::Broadcast(Send send) {
    // Each handle is tested just before its call, since an earlier callback may have destroyed
    // that component.
    for (const Ref<Component>& component : FindComponents<Component>())
        if (component && component->awake) Call(*component, "OnApplication...", [&] { send(*component); });
}

void Lifecycle::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}
void Lifecycle::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}
void Lifecycle::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine::Detail
