#pragma once

#include "kit/session/SessionOptions.h"

namespace Kit {

/// Tells when the game has been without focus for too long: checked once a second, and when the focus returns.
class BackgroundWatch : public Object {
public:
    explicit BackgroundWatch(const BackgroundOptions& options) : options(options) {}

    void SetFocus(bool focus);
    void Stop() { check.Stop(); }

    Event<> onTimeout;

private:
    Routine Check();
    bool IsOverdue() const { return Clock::Time(options.clock) - focusLostTime >= options.limit; }

    BackgroundOptions options;
    RoutineHandle check;
    bool hasFocus = true;
    double focusLostTime = 0;
};

} // namespace Kit
