#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

class Waiting;

namespace Detail {
/// One started routine with the chain of routines that it awaits inline.
struct Fiber;

struct PromiseBase {
    PromiseBase() = default;
    template <class Self> explicit PromiseBase(Self* first) {
        if constexpr (std::derived_from<Self, Object>) self = first;
    }

    struct Finish {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
        PromiseBase& promise;
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { exception = std::current_exception(); }

    void Call(PromiseBase& child);
    void Suspend(Waiting& waiting);

    std::coroutine_handle<> coroutine;
    Fiber* fiber = nullptr;
    PromiseBase* caller = nullptr;
    /// The object whose member this routine is: the routine never resumes after it is destroyed.
    Owner self;
    std::exception_ptr exception;
};

template <class T> struct PromiseValue : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T returned) { value = std::move(returned); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};
template <> struct PromiseValue<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
    void Take() {}
};
} // namespace Detail

/// A coroutine that gives a `T`. It does nothing until it is started on an owner (`Component::StartRoutine`) or
/// awaited. Awaited, it runs inline: it stops with its caller, and its exceptions reach the caller.
/// Take parameters by value: a reference may be gone after the first wait.
template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseValue<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) : Detail::PromiseValue<T>(std::addressof(first)) {}
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    ~Task() {
        if (promise) promise->coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class Caller> void await_suspend(std::coroutine_handle<Caller> caller) {
        caller.promise().Call(*promise);
    }
    T await_resume() {
        if (promise->exception) std::rethrow_exception(promise->exception);
        return promise->Take();
    }

private:
    friend struct Detail::Fiber;
    explicit Task(promise_type* started) : promise(started) {}
    promise_type* promise;
};

using Routine = Task<>;

/// The base of everything that a routine can wait for; it is asked once a frame.
class Waiting {
public:
    virtual bool IsOver() = 0;
    virtual bool IsAtEndOfFrame() const { return false; }

    bool await_ready() { return IsOver(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Suspend(*this);
    }
    void await_resume() {}

protected:
    ~Waiting() = default;
};

/// `co_await Wait(0.5f)`: game time, and at least one frame.
class [[nodiscard]] Wait : public Waiting {
public:
    explicit Wait(double seconds, TimeBase base = TimeBase::Game);
    bool IsOver() override;

private:
    TimeBase base;
    double due;
    std::uint64_t frame;
};

inline Wait WaitRealtime(double seconds) { return Wait(seconds, TimeBase::Real); }
inline Wait NextFrame() { return Wait(0); }

class [[nodiscard]] WaitFrames : public Waiting {
public:
    explicit WaitFrames(int count) : due(Clock::FrameCount() + (count > 1 ? count : 1)) {}
    bool IsOver() override { return Clock::FrameCount() >= due; }

private:
    std::uint64_t due;
};

/// Resumes after this frame is laid out and drawn.
class [[nodiscard]] EndOfFrame : public Waiting {
public:
    bool IsOver() override { return true; }
    bool IsAtEndOfFrame() const override { return true; }
    bool await_ready() { return false; }
};

/// Does not wait at all when the condition already holds. With a time limit, `co_await` tells whether it came to hold.
class [[nodiscard]] WaitUntil : public Waiting {
public:
    explicit WaitUntil(std::function<bool()> condition, double limit = 1e30, TimeBase base = TimeBase::Game)
        : condition(std::move(condition)), limit(limit, base) {}
    bool IsOver() override;
    bool await_resume();

private:
    std::function<bool()> condition;
    Wait limit;
    bool held = false;
    std::exception_ptr exception;
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

/// A started routine. Dropping the handle leaves it running. Awaiting it waits until it ends or is stopped; it runs
/// on when the waiter is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Fiber> started) : fiber(std::move(started)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Ends it, running its destructors. A routine that stops itself runs on to its next wait.
    void Stop() const;

    struct Awaiter final : Waiting {
        explicit Awaiter(std::weak_ptr<Detail::Fiber> awaited) : fiber(std::move(awaited)) {}
        bool IsOver() override { return !RoutineHandle(fiber).IsRunning(); }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) { Join(routine.promise()); }
        void Join(Detail::PromiseBase& waiter);
        std::weak_ptr<Detail::Fiber> fiber;
    };
    Awaiter operator co_await() const { return Awaiter(fiber); }

private:
    std::weak_ptr<Detail::Fiber> fiber;
};

/// Starts a routine for an owner that is no component; it runs to its first wait now, and ends with the owner.
RoutineHandle StartRoutineFor(Owner owner, Routine routine);

/// Keeps a coroutine lambda, and so its captures, alive for as long as it runs.
Routine AsRoutine(std::function<Routine()> body);

/// A value that a callback gives later and routines can await. Copies share the value; the first `Set` wins.
template <class T> class Future {
public:
    void Set(T given) const {
        if (!*value) value->emplace(std::move(given));
    }
    bool IsSet() const { return value->has_value(); }
    const T& Value() const { return value->value(); }

    struct Awaiter final : Waiting {
        explicit Awaiter(std::shared_ptr<std::optional<T>> shared) : value(std::move(shared)) {}
        bool IsOver() override { return value->has_value(); }
        T await_resume() { return **value; }
        std::shared_ptr<std::optional<T>> value;
    };
    Awaiter operator co_await() const { return Awaiter(value); }

private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

/// A delayed or repeated call. Unlike a routine it outlives its owner's deactivation.
class Timer {
public:
    Timer() = default;
    explicit Timer(RoutineHandle started) : routine(std::move(started)) {}
    bool IsPending() const { return routine.IsRunning(); }
    void Cancel() const { routine.Stop(); }

private:
    RoutineHandle routine;
};

Timer After(Owner owner, double seconds, std::function<void()> call, TimeBase base = TimeBase::Game);
Timer Every(Owner owner, double first, double interval, std::function<void()> call, TimeBase base = TimeBase::Game);

/// How many routines and timers are running, for leak checks.
int RunningRoutineCount();

} // namespace Engine
