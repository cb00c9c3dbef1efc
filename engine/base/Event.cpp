#include "engine/base/Event.h"
#include "engine/base/EventSweep.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine::Detail {
namespace {

/// Every event's listeners, for `SweepAll`; those of events that are gone are dropped as the list doubles.
struct AllListeners {
    struct Block {
        std::weak_ptr<void> listeners;
        void (*sweep)(void* listeners);
    };
    std::mutex mutex;
    std::vector<Block> blocks;
    std::size_t pruneAt = 64;
};

/// Never destroyed, since static events are destroyed during exit.
AllListeners& Everyone() {
    static auto* const all = new AllListeners;
    return *all;
}

} // namespace

struct EventBase::Listeners {
    struct Entry {
        Subscription id;
        Owner owner;
        std::function<void(void*)> call;
    };

    /// While the event is raised a removed entry only loses its owner, since it may be the one running.
    template <class Test> void RemoveIf(Test test) {
        for (const auto& entry : entries)
            if (test(*entry)) entry->owner = nullptr;
        Sweep();
    }
    void Sweep() {
        if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    unsigned lastId = 0;
    int raising = 0;
};

EventBase::~EventBase() { Clear(); }

void SweepEvents() {
    std::vector<AllListeners::Block> blocks;
    {
        const std::lock_guard lock(Everyone().mutex);
        blocks = Everyone().blocks;
    }
    // A listener that goes may take other events with it, which would wait for the lock.
    for (const AllListeners::Block& block : blocks)
        if (const std::shared_ptr<void> held = block.listeners.lock()) block.sweep(held.get());
}

Subscription EventBase::AddListener(Owner owner, std::function<void(void*)> listener) {
    if (!listeners) {
        // Apart from its count, so that a dead event's listeners are not kept by the list of them all.
        listeners = std::shared_ptr<Listeners>(new Listeners);
        const std::lock_guard lock(Everyone().mutex);
        auto& all = Everyone();
        if (all.blocks.size() >= all.pruneAt) {
            std::erase_if(all.blocks, [](const auto& block) { return block.listeners.expired(); });
            all.pruneAt = std::max<std::size_t>(64, all.blocks.size() * 2);
        }
        all.blocks.push_back({listeners, [](void* block) { static_cast<Listeners*>(block)->Sweep(); }});
    }
    auto& entries = listeners->entries;
    if (entries.size() == entries.capacity()) listeners->Sweep();
    const auto id = Subscription(++listeners->lastId);
    entries.push_back(std::make_unique<Listeners::Entry>(id, std::move(owner), std::move(listener)));
    return id;
}

void EventBase::Remove(Subscription subscription) {
    if (listeners) listeners->RemoveIf([&](const auto& entry) { return entry.id == subscription; });
}

void EventBase::RemoveAll(const Owner& owner) {
    if (listeners) listeners->RemoveIf([&](const auto& entry) { return entry.owner == owner; });
}

void EventBase::Clear() {
    if (listeners) listeners->RemoveIf([](const auto&) { return true; });
}

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(listeners->entries, [](const auto& entry) { return bool(entry->owner); });
}

void EventBase::RaiseWith(void* arguments) const {
    const std::shared_ptr<Listeners> held = listeners;
    if (!held) return;
    ++held->raising;
    for (std::size_t i = 0, count = held->entries.size(); i < count; ++i) {
        Listeners::Entry& entry = *held->entries[i];
        if (entry.owner) Guarded("an event listener", [&] { entry.call(arguments); });
    }
    --held->raising;
    held->Sweep();
}

} // namespace Engine::Detail
