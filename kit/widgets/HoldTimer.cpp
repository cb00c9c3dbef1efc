#include "kit/widgets/HoldTimer.h"

namespace Kit {

void HoldTimer::Press(Owner owner, double seconds, std::function<void()> held, TimeBase base) {
    timer.Cancel();
    clock = base;
    due = Clock::Time(clock) + seconds;
    onHeld = std::move(held);
    timer = After(std::move(owner), seconds, [this] { Hold(); }, clock);
}

bool HoldTimer::Release() {
    if (!timer.IsPending()) return false;
    timer.Cancel();
    // Durations are floats, whose rounding must not turn a hold into a press.
    constexpr double tolerance = 1e-5;
    if (Clock::Time(clock) + tolerance < due) return true;
    Hold();
    return false;
}

void HoldTimer::Hold() const {
    // The hold may start another press.
    const std::function<void()> held = onHeld;
    held();
}

} // namespace Kit
