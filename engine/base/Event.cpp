#include "engine/base/Event.h"

#include "engine/base/Log.h"

namespace Engine::Detail {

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

Subscription EventBase::AddListener(Owner owner, std::function<void(void*)> listener) {
    if (!listeners) listeners = std::make_shared<Listeners>();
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
