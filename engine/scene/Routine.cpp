/*
 * Carries started routines from wait to wait. Starting one enlists a fiber and runs it at once to
 * its first wait; after that, passes of ResumeRoutines poll the list in starting order and resume
 * the fibers whose wait is over. An awaited routine does not nest on the stack: Call and Finish
 * only move the fiber's leaf, and the loop in Fiber::Resume runs whatever the leaf then is. A
 * stopped fiber stays listed until a pass removes it. Handles and timers hold fibers weakly, so
 * dropping one stops nothing.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace Detail {

struct Fiber : std::enable_shared_from_this<Fiber> {
    Fiber(Owner startedOn, Routine routine) : owner(std::move(startedOn)), root(std::move(routine)) {
        leaf = root->promise;
        leaf->fiber = this;
    }

    /// Inline calls and returns come back to this loop instead of nesting, so they never deepen the stack.
    void Resume() {
        const std::shared_ptr<Fiber> held = shared_from_this();
        executing = true;
        waiting = nullptr;
        while (leaf && !waiting && !stopped && !IsOrphaned()) leaf->coroutine.resume();
        executing = false;
        // The end comes before the stop mark: a routine that stopped itself and then ran to its
        // end, as CallOnce does, still has its exception reported.
        if (!leaf) Finish();
        else if (stopped || !waiting) Stop();
    }

    void Poll(bool atEndOfFrame) {
        // This must come first: once stopped, `waiting` may point into a coroutine frame that is
        // already destroyed.
        if (stopped || executing) return;
        if (IsOrphaned()) return Stop();
        if (waiting->IsAtEndOfFrame() != atEndOfFrame) return;
        // A condition is foreign code, and may stop this very routine.
        executing = true;
        const bool over = waiting->IsOver();
        executing = false;
        // A stop from inside the condition only left its mark, because `executing` was set. The
        // frames are destroyed here, after IsOver has returned.
        if (stopped) Stop();
        else if (over) Resume();
    }

    void Stop() {
        stopped = true;
        if (executing) return;
        // Destructors in the frames may call Stop again; the flag turns them back before they
        // reach the reset.
        executing = true;
        root.reset();
        executing = false;
    }

    bool IsOrphaned() const {
        for (const PromiseBase* frame = leaf; frame; frame = frame->caller)
            if (frame->self.IsBound() && !frame->self) return true;
        return !owner;
    }

    void Finish() {
        if (const std::exception_ptr exception = root->promise->exception)
            Guarded(owner ? "a routine of " + TypeName(typeid(*owner.Get())) : "a routine",
                    [&] { std::rethrow_exception(exception); });
        // Stopping comes before the waking, since a waiter's IsOver asks whether this fiber still
        // runs. It also destroys the promise, so the exception is read earlier.
        Stop();
        // Those who wait go on in this frame, although they come earlier in the order.
        for (const std::weak_ptr<Fiber>& entry : std::exchange(waiters, {}))
            if (const auto waiter = entry.lock()) waiter->Poll(false);
    }

    Owner owner;
    std::optional<Routine> root;
    // The innermost routine of the chain, the one to resume next; null once the root has ended.
    PromiseBase* leaf;
    // Not owned. Set by Suspend to end the loop in Resume, and cleared when the fiber goes on.
    Waiting* waiting = nullptr;
    std::vector<std::weak_ptr<Fiber>> waiters;
    bool executing = false;
    bool stopped = false;
};

namespace {
std::vector<std::shared_ptr<Fiber>>& Fibers() {
    static auto* const fibers = new std::vector<std::shared_ptr<Fiber>>;
    return *fibers;
}
} // namespace

void PromiseBase::Call(PromiseBase& child) {
    child.fiber = fiber;
    child.caller = this;
    fiber->leaf = &child;
}

void PromiseBase::Suspend(Waiting& waiting) { fiber->waiting = &waiting; }

// The finished frame stays suspended until its Task is destroyed, so the caller can still take the
// value or exception from it.
void PromiseBase::Finish::await_suspend(std::coroutine_handle<>) noexcept { promise.fiber->leaf = promise.caller; }

void ResumeRoutines(bool atEndOfFrame) {
    auto& fibers = Fibers();
    // The count is taken once: routines started during the pass have already run to their first
    // wait and are first polled in the next one. Indexing stays valid when such a start makes the
    // vector grow.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(fibers[i + 8].get());
        fibers[i]->Poll(atEndOfFrame);
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->stopped; });
}

void StopEveryRoutine() {
    for (std::size_t i = 0; i < Fibers().size(); ++i) Fibers()[i]->Stop();
}

} // namespace Detail

// Durations are often floats, whose rounding must not cost a whole frame.
constexpr double timeTolerance = 1e-5;

Wait::Wait(double seconds, TimeBase base) : base(base), due(Clock::Time(base) + seconds), frame(Clock::FrameCount()) {}

// The frame check makes even Wait(0) last one frame. A due time of 0.1f lies slightly above 0.1,
// and the tolerance lets it end at 0.1.
bool Wait::IsOver() { return Clock::FrameCount() > frame && !(Clock::Time(base) + timeTolerance < due); }

bool WaitUntil::IsOver() {
    try {
        held = condition();
    } catch (...) {
        // Polling happens outside the coroutine, so the exception is kept here and rethrown by
        // await_resume, where the waiting routine can catch it.
        exception = std::current_exception();
    }
    return held || exception || limit.IsOver();
}

bool WaitUntil::await_resume() {
    if (exception) std::rethrow_exception(exception);
    return held;
}

// False as soon as the owner is gone, even before a poll has destroyed the frames. A dead object
// further down the chain shows only after a poll.
bool RoutineHandle::IsRunning() const {
    const auto running = fiber.lock();
    return running && !running->stopped && running->owner;
}

void RoutineHandle::Stop() const {
    if (const auto running = fiber.lock()) running->Stop();
}

void RoutineHandle::Awaiter::Join(Detail::PromiseBase& waiter) {
    waiter.Suspend(*this);
    // The lock cannot fail, as this is reached only when IsOver has just found the routine
    // running.
    fiber.lock()->waiters.push_back(waiter.fiber->weak_from_this());
}

namespace {

std::shared_ptr<Detail::Fiber> Enlist(Owner owner, Routine routine) {
    return Detail::Fibers().emplace_back(std::make_shared<Detail::Fiber>(std::move(owner), std::move(routine)));
}

Routine CallRepeatedly(double first, double interval, std::function<void()> call, TimeBase base) {
    // Counting from the due time keeps frame rounding from adding up; a stall does not make up for missed calls.
    for (double due = Clock::Time(base) + first;; due = std::max(due + interval, Clock::Time(base))) {
        // At 60 frames a second, an interval of 0.025 comes due at 0.025, 0.05 and 0.075 and is
        // called in frames 2, 3 and 5: 40 calls a second, where counting from each call would give
        // 30.
        co_await Wait(due - Clock::Time(base), base);
        Guarded("a repeated call", call);
    }
}

Routine CallOnce(double seconds, std::function<void()> call, TimeBase base, std::shared_ptr<RoutineHandle> self) {
    // This wait lasts at least one frame, so After has filled in `*self` before the next line uses
    // it.
    co_await Wait(seconds, base);
    self->Stop(); // It is no longer pending by the time it runs.
    call();
}

} // namespace

RoutineHandle Detail::StartRoutine(Owner owner, Routine routine, const std::function<void(RoutineHandle)>& beforeRun) {
    const auto fiber = Enlist(std::move(owner), std::move(routine));
    // The handle is given out before the first step, so the routine can be stopped through it even
    // during that step.
    if (beforeRun) beforeRun(RoutineHandle(fiber));
    fiber->Resume();
    return RoutineHandle(fiber);
}

RoutineHandle StartRoutineFor(Owner owner, Routine routine) {
    return Detail::StartRoutine(std::move(owner), std::move(routine), {});
}

Routine AsRoutine(std::function<Routine()> body) { co_await body(); }

Timer After(Owner owner, double seconds, std::function<void()> call, TimeBase base) {
    const auto self = std::make_shared<RoutineHandle>();
    *self = StartRoutineFor(std::move(owner), CallOnce(seconds, std::move(call), base, self));
    return Timer(*self);
}

Timer Every(Owner owner, double first, double interval, std::function<void()> call, TimeBase base) {
    return Timer(StartRoutineFor(std::move(owner), CallRepeatedly(first, interval, std::move(call), base)));
}

int RunningRoutineCount() {
    return int(
        std::ranges::count_if(Detail::Fibers(), [](const auto& fiber) { return !fiber->stopped && fiber->owner; }));
}

} // namespace Engine
