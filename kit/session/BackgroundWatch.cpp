#include "kit/session/BackgroundWatch.h"

#include <algorithm>

namespace Kit {

void BackgroundWatch::SetFocus(bool focus) {
    if (focus == hasFocus) return;
    hasFocus = focus;
    const bool missedByCheck = check && IsOverdue();
    Stop();
    if (!focus) {
        focusLostTime = Clock::Time(options.clock);
        check = StartRoutineFor(this, Check());
    } else if (missedByCheck) {
        onTimeout.Raise();
    }
}

Routine BackgroundWatch::Check() {
    while (!IsOverdue()) co_await WaitRealtime(std::min(1.0, Remaining()));
    onTimeout.Raise();
}

} // namespace Kit
