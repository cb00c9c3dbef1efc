/*
 * Passes a component's requests on to the lifecycle code and the routine scheduler. It keeps a
 * handle to each routine it starts, so that all of them can be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

// Before the component has a node only the flag is stored.
void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on && node) Detail::Lifecycle::Refresh(*this);
}

void Component::Destroy() { Detail::Lifecycle::Destroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    RestartRoutine(handle, std::move(routine));
    return handle;
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    // Emptied first, so the caller's handle stays empty if either check below returns early.
    std::exchange(handle, {}).Stop();
    if (destroying) return;
    if (!node->IsActive()) return Log::Warning("No routine starts on the inactive node '{}'", node->Path());
    // Drops finished routines, or the list would grow with every start.
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    Detail::StartRoutine(this, std::move(routine), [&](RoutineHandle started) {
        handle = started;
        routines.push_back(std::move(started));
    });
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a change to `routines` during a stop cannot upset this loop.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

} // namespace Engine
