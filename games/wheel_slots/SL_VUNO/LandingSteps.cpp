/*
 * Brings a moving column to rest on a given set of symbols, feeding them in from the bottom row up
 * and letting the last step run past the rest line before the column bounces back.
 */
#include "LandingSteps.h"

namespace Platform::Games::SL_VUNO {

Routine LandInSteps(Node& column, std::vector<int> target, LandingSteps landing,
                    std::function<void(std::optional<int>)> enter, std::function<void()> landed) {
    Tweens::Kill(column);
    const int rows = int(target.size());

    // The step in progress ends first.
    const float done = -column.Position().y / std::max(landing.step, 1.0f);
    // At y = -30 with a step of 120, `done` is 0.25 and three quarters of the time remain.
    const float remaining = done < 0 ? landing.time : landing.time * (1 - std::min(done, 1.0f));
    if (remaining > 0.001f) co_await Tweens::MoveY(column, -landing.step, remaining).SetEase(Ease::Linear);
    enter(target.at(rows - 1));
    column.SetY(0);

    // The last step overshoots the rest line.
    for (int k = 0; k < landing.steps; ++k) {
        const bool isFinal = k == landing.steps - 1;
        if (!isFinal) co_await Tweens::MoveY(column, -landing.step, landing.time).SetEase(Ease::Linear);
        else co_await Tweens::MoveY(column, -landing.step - landing.bounce, landing.finalTime).SetEase(Ease::OutCubic);
        // With three rows, k = 0, 1, 2 gives rows 1, 0 and -1, the last a filler.
        const int entering = rows - k - 2;
        enter(entering >= 0 ? std::optional(target[entering]) : std::nullopt);
        column.SetY(isFinal ? -landing.bounce : 0);
    }
    if (landed) landed();
    co_await Tweens::MoveY(column, 0, landing.returnTime).SetEase(Ease::OutBounce);
}

} // namespace Platform::Games::SL_VUNO
