#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace Detail {
/// What an object and the handles to it share; it outlives the object for as long as a handle does.
struct Life {
    unsigned holders = 1;
    bool alive = true;
};
class CloneMap;
/// Set while a subtree is being copied, so that handles into the subtree follow to the copy.
extern CloneMap* activeCloneMap;
[[noreturn]] void ThrowDeadRef(const std::type_info& type);
class RefBase;
} // namespace Detail

/// Anything that a `Ref` can watch, and so anything that can own a subscription, tween, call or request.
/// Objects and their handles belong to the main thread.
class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return life->alive; }

protected:
    /// Makes every handle test false ahead of the destructor.
    void EndLife() { life->alive = false; }

private:
    friend class Detail::RefBase;
    friend class Detail::CloneMap;
    Detail::Life* life;
};

namespace Detail {
class RefBase {
public:
    RefBase() = default;
    RefBase(const void* pointer, const Object* object) : RefBase(pointer, object ? object->life : nullptr) {}
    RefBase(const void* pointer, Life* shared) : target(const_cast<void*>(pointer)), life(shared) {
        if (life) ++life->holders;
    }
    RefBase(const RefBase& other) : RefBase(other.target, other.life) {
        if (activeCloneMap) [[unlikely]]
            FollowClone();
    }
    RefBase(RefBase&& other) noexcept : target(other.target), life(other.life) { other.life = nullptr; }
    RefBase& operator=(RefBase other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }
    ~RefBase() {
        if (life && --life->holders == 0) delete life;
    }

protected:
    void* target = nullptr;
    Life* life = nullptr;

private:
    void FollowClone();
};
} // namespace Detail

/// A weak handle: it tests false once its target is destroyed, and throws when used dead.
/// `T` is an `Object`, or an interface that some `Object` implements.
template <class T> class Ref : Detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* pointer) : RefBase(static_cast<T*>(pointer), AsObject(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.Get()), other.life) {}

    /// The target, or null when there is none or it is destroyed.
    T* Get() const { return life && life->alive ? static_cast<T*>(target) : nullptr; }
    explicit operator bool() const { return life && life->alive; }
    T* operator->() const {
        if (!life || !life->alive) [[unlikely]]
            Detail::ThrowDeadRef(typeid(T*));
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }
    /// Whether it was ever pointed at something, alive or not.
    bool IsBound() const { return life != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class> friend class Ref;

    template <class U> static const Object* AsObject(U* pointer) {
        if constexpr (std::derived_from<U, Object>) return pointer;
        else return pointer ? &dynamic_cast<const Object&>(*pointer) : nullptr;
    }
};

template <class T> Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T> Ref(T&) -> Ref<T>;

/// Whoever a callback belongs to: pass `this`, a reference or a handle. The callback is dropped with it.
using Owner = Ref<const Object>;

/// An owner that lives as long as the process.
const Object& Forever();

} // namespace Engine
