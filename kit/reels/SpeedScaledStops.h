#pragma once

#include "kit/reels/ReelView.h"

namespace Kit {

/// The stops of reels whose faster speeds shorten the whole of a landing: each speed has a timing scale, by which the
/// distances and times of a reel's stop are multiplied, and an interval between two reels' stops. A stop scheduled at
/// one speed and run at another goes as many times faster as the speed now is quicker.
struct SpeedScaledStops {
    float normalInterval = 0.6f, turboInterval = 0.06f, quickInterval = 0.03f;

    /// 1 at the normal speed, 0.55 at turbo and 0.35 at the quick one.
    static float TimingScale(Landing speed);
    /// How many times faster than scheduled a part of a stop timed at `scheduled` runs at `now`; at least 0.01.
    static float Pace(Landing scheduled, Landing now);
    float Interval(Landing speed) const;
};

/// The delay before a reel's stop, scheduled at `scheduled`, waited out in real time at the speed that `now` gives each
/// frame: as many times faster as the interval now is shorter than the scheduled one (by the timing scales where the
/// scheduled speed has no interval), and ended at once by a speed without one.
Routine WaitSpeedScaledDelay(float delay, Landing scheduled, SpeedScaledStops stops, std::function<Landing()> now);

} // namespace Kit
