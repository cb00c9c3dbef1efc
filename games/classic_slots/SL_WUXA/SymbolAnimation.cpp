/*
 * Plays a rig's "win" animation, or its first one, with the playback's own clock halted, so that
 * SetSynchronizedTime alone moves it; calls made before a successful BeginSynchronizedPlayback or
 * after Stop do nothing.
 */
#include "SymbolAnimation.h"

namespace Platform::Games::SL_WUXA {

bool SymbolAnimation::BeginSynchronizedPlayback(const Rig& rig) {
    if (!rig) return false;
    graphic->SetRig(rig);
    const std::string name = rig.HasAnimation("win") ? std::string("win") : rig.FirstAnimation();
    if (name.empty()) return false;
    playback = graphic->Play(name, true);
    if (!playback) return false;
    // With a time scale of zero the playback does not advance by itself and drift from the shared
    // clock.
    playback->timeScale = 0;
    playback->time = 0;
    graphic->GetNode().SetActive(true);
    return true;
}

void SymbolAnimation::SetSynchronizedTime(double elapsed, float loopDuration) {
    if (!playback) return;
    const double loop = std::max(loopDuration, 0.01f);
    // With loops of 2 s, 5 s elapsed gives phase 0.5, the animation's middle pose.
    const double phase = std::fmod(std::max(elapsed, 0.0), loop) / loop;
    // The end of the last loop is its last pose, not its first.
    const double fraction = elapsed > 0 && phase == 0 ? 1 : phase;
    playback->time = fraction * playback->Duration();
}

void SymbolAnimation::Stop() {
    playback = nullptr;
    graphic->ClearTracks();
    graphic->SetToSetupPose();
    graphic->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_WUXA
