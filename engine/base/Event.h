#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>

namespace Engine {

/// Names one listener of an event, for `Remove`.
enum class Subscription : unsigned { None };

namespace Detail {
/// The part of `Event` that does not depend on its arguments, compiled once.
class EventBase {
public:
    EventBase() = default;
    /// A copy starts without listeners: they belong to the original.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Remove(Subscription subscription);
    void RemoveAll(const Owner& owner);
    void Clear();
    bool HasListeners() const;

protected:
    Subscription AddListener(Owner owner, std::function<void(void*)> listener);
    void RaiseWith(void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners;
};
} // namespace Detail

/// A list of callbacks, each dropped with its owner. Listeners may add, remove, raise again or destroy the event
/// while it is raised; one added meanwhile first hears the next raise. An exception ends only its own listener.
template <class... Args> class Event : public Detail::EventBase {
public:
    /// The listener takes all of the arguments, or none.
    template <class Listener> Subscription Add(Owner owner, Listener listener) {
        return AddListener(std::move(owner), [listener = std::move(listener)]([[maybe_unused]] void* packed) mutable {
            if constexpr (sizeof...(Args) == 0 || !std::is_invocable_v<Listener&, const Args&...>) listener();
            else std::apply(listener, *static_cast<Packed*>(packed));
        });
    }

    /// `onClick.Add(this, &Menu::Open)`
    template <class T, class Base, class R, class... Params> Subscription Add(T* owner, R (Base::*method)(Params...)) {
        return Add(owner, [owner, method](Params... params) { (owner->*method)(params...); });
    }

    void Raise(const Args&... args) const {
        Packed packed{args...};
        RaiseWith(&packed);
    }

private:
    using Packed = std::tuple<const Args&...>;
};

} // namespace Engine
