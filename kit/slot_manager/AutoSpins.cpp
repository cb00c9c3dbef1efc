// Auto spin: the rounds that follow one another until their count runs out or the player stops them.

#include "kit/slot_manager/AutoSpins.h"
#include "kit/slot_manager/SlotManager.h"

namespace Kit::Managed {

void AutoSpins::AutoSpin(int rounds) {
    if (manager.client.session->IsLost()) return;
    // Stored before the early return, so that a run under way goes on with the new count.
    autoSpinRoundsRemaining = rounds;
    if (std::exchange(isAutoSpin, true)) return;
    isAutoSpinEnding = false;
    manager.RestartRoutine(autoSpinRoutine, AutoSpinSequence());
}

void AutoSpins::StopAutoSpin() {
    if (!std::exchange(isAutoSpin, false)) return;
    isAutoSpinEnding = true;
    autoSpinRoundsRemaining = endless;
}

// The flag outlasts the last round, so the spinning check is what ends this state.
bool AutoSpins::IsAutoSpinEnding() const { return isAutoSpinEnding && manager.IsSpinning(); }

Routine AutoSpins::AutoSpinSequence() {
    while (isAutoSpin) {
        manager.StartSlots();
        co_await WaitWhile([this] { return manager.IsSpinning(); });
        // An endless run's -1 skips the countdown; a count of 1 drops to 0 and ends the run.
        if (autoSpinRoundsRemaining >= 1 && --autoSpinRoundsRemaining == 0) StopAutoSpin();
        co_await Wait(SpinDelay());
    }
}

float AutoSpins::SpinDelay() const {
    // A delay set on the round, even zero, takes precedence over the speed's.
    if (manager.round.autoSpinDelay) return *manager.round.autoSpinDelay;
    constexpr std::array bySpeed{0.3f, 0.2f, 0.05f};
    return bySpeed.at(std::size_t(manager.Speed()));
}

} // namespace Kit::Managed
