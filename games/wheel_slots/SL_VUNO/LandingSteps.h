#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_VUNO {

/// How a column of either board comes to rest, in the column's own units and game time.
struct LandingSteps {
    /// A symbol's step down, and how long each step takes.
    float step = 0, time = 0;
    /// The steps after the one under way; the last reaches `bounce` below the rest line in `finalTime`, and the
    /// column comes back up in `returnTime`.
    int steps = 0;
    float bounce = 0, finalTime = 0, returnTime = 0;
};

/// Ends the step under way and brings `target` (its rows from the top) in from the top, bottom row first, one row a
/// step. After each step `enter` puts the next symbol in over the column: the target's rows upwards, then fillers
/// (none). `landed` comes once the column stands on its overshoot, before it bounces back.
Routine LandInSteps(Node& column, std::vector<int> target, LandingSteps landing,
                    std::function<void(std::optional<int>)> enter, std::function<void()> landed = {});

} // namespace Platform::Games::SL_VUNO
