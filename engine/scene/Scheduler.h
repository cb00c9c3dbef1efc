#pragma once

#include "engine/scene/Routine.h"

namespace Engine::Detail {

/// `beforeRun` gets the handle ahead of the routine's first steps, which may already want to stop it.
RoutineHandle StartRoutine(Owner owner, Routine routine, const std::function<void(RoutineHandle)>& beforeRun);

/// Resumes, in the order they were started, the routines whose wait is over.
void ResumeRoutines(bool atEndOfFrame);
void StopEveryRoutine();

} // namespace Engine::Detail
