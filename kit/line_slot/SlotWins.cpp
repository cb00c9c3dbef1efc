// What a result shows on the reels until the next spin.

#include "kit/line_slot/SlotWins.h"

namespace Kit::LineSlot {

void SlotWins::LiftWinSoundGuard() {
    if (options.winSoundGuard != WinSoundGuard::FromFirstSpin) CheckSpinAudio = false;
}

// Only a return counts: the first focus, as the window opens, leaves the sound alone.
void SlotWins::OnApplicationFocus(bool focused) {
    if (!std::exchange(wasAway, !focused) || !focused) return;
    if (options.winSoundOnReturn != WinSoundOnReturn::PlaysOn) StopShownWinSound();
}

void SlotWins::OnApplicationPause(bool paused) {
    const WinSoundOnReturn rule = options.winSoundOnReturn;
    bool& away = rule == WinSoundOnReturn::StopsOnEitherReturn ? wasAway : wasPaused;
    if (!std::exchange(away, paused) || paused) return;
    if (rule == WinSoundOnReturn::StopsOnFocusOrResume || rule == WinSoundOnReturn::StopsOnEitherReturn)
        StopShownWinSound();
}

void SlotWins::StopShownWinSound() {
    if (!CheckSpinAudio) audio->StopWLAaudio();
}

void SlotWins::WithdrawGamble() {
    if (offeredGamble) offeredGamble->Withdraw();
}

} // namespace Kit::LineSlot
