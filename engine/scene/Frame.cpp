/*
 * Runs one frame as a set sequence of component ticks, frame hooks and routine resumes.
 * `FrameHook` objects fill one list per phase, and `RunFrame` walks each list at its place in the
 * sequence. Destroyed objects are freed last, after everything that could still point to them in
 * this frame.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

using Detail::Lifecycle;

std::vector<void (*)()>& Hooks(Phase phase) {
    static std::array<std::vector<void (*)()>, std::size_t(Phase::Count)> hooks;
    return hooks[std::size_t(phase)];
}

void RunHooks(Phase phase) {
    // Size and element are read afresh each round, so a hook may register another for the same
    // phase, which then runs in this pass.
    for (std::size_t i = 0; i < Hooks(phase).size(); ++i) Guarded("a frame hook", Hooks(phase)[i]);
}

void RunFixedSteps() {
    static double owed = 0;
    owed += Clock::DeltaTime();
    Clock::SetInFixedStep(true);
    // The remainder carries over: with a step of 0.02 and 0.05 owed, two steps run and 0.01 is
    // left. The tolerance lets a sum that rounding left just short of a step still count.
    for (; owed >= Clock::fixedStep - 1e-6; owed -= Clock::fixedStep) {
        Lifecycle::Run(Lifecycle::Fixed);
        RunHooks(Phase::FixedStep);
    }
    Clock::SetInFixedStep(false);
}

} // namespace

FrameHook::FrameHook(Phase phase, void (*run)()) { Hooks(phase).push_back(run); }

void RunFrame(double realSeconds) {
    Clock::Advance(realSeconds);
    // First, so that work never comes back in the frame that posted it: whether it did would be a race.
    Workers::Deliver();
    Lifecycle::StartPending();
    RunHooks(Phase::Input);
    RunHooks(Phase::Network);
    // Starts what the input and network hooks brought in. Left to the first fixed step, those
    // `Start` calls would run with the clock marked as inside a step.
    Lifecycle::StartPending();
    RunFixedSteps();
    Lifecycle::Run(Lifecycle::Update);
    RunHooks(Phase::Update);
    RunHooks(Phase::Tweens);
    Detail::ResumeRoutines(false);
    RunHooks(Phase::Routines);
    Lifecycle::Run(Lifecycle::Late);
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Layout);
    RunHooks(Phase::Draw);
    Detail::ResumeRoutines(true);
    RunHooks(Phase::EndOfFrame);
    Lifecycle::FreeDestroyed();
}

} // namespace Engine
