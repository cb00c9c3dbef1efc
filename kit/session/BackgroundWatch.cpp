#include "kit/session/BackgroundWatch.h"

#include <algorithm>

namespace Kit {

void BackgroundWatch::SetFocus(bool focus) {
    if (focus == hasFocus) {
        if (!focus && options.repeatedLossRestarts) {
            focusLostTime = Clock::Time(options.clock);
            if (!check) check = StartRoutineFor(this, Check());
        }
        return;
    }
    hasFocus = focus;
    // A check that has fired has ended: the time away counts again only where each time-out is told again.
    const bool overdue = (check || options.toldAgain) && IsOverdue();
    Stop();
    if (!focus) {
        focusLostTime = Clock::Time(options.clock);
        check = StartRoutineFor(this, Check());
    } else if (overdue) {
        onTimeout.Raise();
    }
}

Routine BackgroundWatch::Check() {
    while (!IsOverdue()) co_await WaitRealtime(std::min(1.0, Remaining()));
    onTimeout.Raise();
}

} // namespace Kit
