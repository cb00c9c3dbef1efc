/*
 * Counts a stop's delay down in real time, at a pace worked out anew each frame from the landing
 * speed of the moment.
 */
#include "kit/reels/SpeedScaledStops.h"

namespace Kit {

float SpeedScaledStops::TimingScale(Landing speed) {
    switch (speed) {
    case Landing::Normal: return 1;
    case Landing::Turbo: return 0.55f;
    case Landing::Quick: return 0.35f;
    }
    return 1;
}

float SpeedScaledStops::Pace(Landing scheduled, Landing now) {
    // A stop scheduled at Normal and run at Turbo gets 1 / 0.55, about 1.82 times the speed.
    return std::max(0.01f, TimingScale(scheduled) / TimingScale(now));
}

float SpeedScaledStops::Interval(Landing speed) const {
    if (speed == Landing::Normal) return normalInterval;
    return speed == Landing::Turbo ? turboInterval : quickInterval;
}

// The stops and the callback are taken by value, because the coroutine still reads them after its
// waits.
Routine WaitSpeedScaledDelay(float delay, Landing scheduled, SpeedScaledStops stops, std::function<Landing()> now) {
    const float scheduledInterval = stops.Interval(scheduled);
    for (float remaining = std::max(delay, 0.0f); remaining > 0;) {
        const Landing speed = now();
        const float interval = stops.Interval(speed);
        if (interval <= 0) co_return;
        // From Normal to Quick the standard intervals give 0.6 / 0.03 = 20, so a frame of 0.02 s
        // takes 0.4 s off.
        const float pace = scheduledInterval > 0 ? std::max(0.01f, scheduledInterval / interval)
                                                 : SpeedScaledStops::Pace(scheduled, speed);
        // The frame under way counts too.
        remaining -= Clock::RealDeltaTime() * pace;
        co_await NextFrame();
    }
}

} // namespace Kit
