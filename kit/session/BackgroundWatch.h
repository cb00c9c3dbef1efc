#pragma once

#include "kit/session/SessionOptions.h"

namespace Kit {

/// Tells when the game has been without focus for too long: checked once a second, at the limit itself, and when the
/// focus returns.
class BackgroundWatch : public Object {
public:
    explicit BackgroundWatch(const BackgroundOptions& options) : options(options) {}

    void SetFocus(bool focus);
    void Stop() { check.Stop(); }

    Event<> onTimeout;

private:
    Routine Check();
    /// What is left of the limit; the clocks sum their frames, so a few microseconds short count as reached.
    double Remaining() const { return options.limit - (Clock::Time(options.clock) - focusLostTime); }
    bool IsOverdue() const { return Remaining() < 1e-5; }

    BackgroundOptions options;
    RoutineHandle check;
    bool hasFocus = true;
    double focusLostTime = 0;
};

} // namespace Kit
