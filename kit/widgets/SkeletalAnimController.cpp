/*
 * Drives a rig graphic in two ways: ordinary playback, whose clock runs at `speed`, and
 * synchronized playback, whose clock stands still while the caller sets the time. `isPlaying`
 * decides whether `Play` starts the animation or just goes on with it, so the steps that need a
 * fresh start clear it. Synchronized calls go in the order begin, set time, end.
 */
#include "kit/widgets/SkeletalAnimController.h"

namespace Kit {

void SkeletalAnimController::SetBoneData(const Rig& rig, const std::string& animation, const std::string& skin) {
    const std::string before = animName;
    if (!animation.empty()) animName = animation;
    if (rig != boneGraphic->GetRig()) {
        boneGraphic->SetRig(rig);
        Hide();
    }
    if (!rig) return;
    if (!skin.empty() && boneGraphic->SetSkin(skin)) boneGraphic->SetToSetupPose();
    if (!rig.HasAnimation(animName)) animName = rig.FirstAnimation();
    // `Hide` clears `isPlaying`; otherwise the next `Play` would go on with the old animation.
    if (animName != before) Hide();
}

void SkeletalAnimController::Play(bool loop) {
    if (!HasData() || animName.empty()) return;
    if (!std::exchange(isPlaying, true)) boneGraphic->Play(animName, loop)->timeScale = speed;
    boneGraphic->frozen = false;
    boneGraphic->GetNode().SetActive(true);
}

void SkeletalAnimController::Restart(bool loop) {
    boneGraphic->ClearTracks();
    boneGraphic->SetToSetupPose();
    isPlaying = false;
    Play(loop);
}

void SkeletalAnimController::Stop() {
    if (!isPlaying) return;
    if (const Ref<RigPlayback> playback = boneGraphic->Current()) {
        playback->timeScale = 0;
        playback->time = playback->Duration();
    }
    if (stopLeaves == StopLeaves::Hidden) Hide();
    else isPlaying = false;
}

void SkeletalAnimController::Hide() {
    isPlaying = false;
    boneGraphic->GetNode().SetActive(false);
}

bool SkeletalAnimController::BeginSynchronizedPlayback() {
    synchronized = HasData() && !animName.empty() ? boneGraphic->Play(animName, true) : nullptr;
    if (!synchronized) return false;
    synchronized->timeScale = 0;
    synchronized->time = 0;
    isPlaying = true;
    boneGraphic->GetNode().SetActive(true);
    return true;
}

void SkeletalAnimController::SetSynchronizedTime(double elapsed, float loopSeconds) {
    if (!synchronized) return;
    // The floor keeps a zero or negative loop length out of the `fmod` and the division.
    const double loop = std::max(loopSeconds, 0.01f);
    const double phase = std::fmod(std::max(elapsed, 0.0), loop) / loop;
    // For a 2 s animation in 1.5 s loops, 1.875 s gives phase 0.25 and time 0.5; 3 s gives phase
    // 0, taken as 1, so time 2.
    synchronized->time = (elapsed > 0 && phase == 0 ? 1 : phase) * synchronized->Duration();
}

void SkeletalAnimController::EndSynchronizedPlayback() {
    synchronized = nullptr;
    boneGraphic->ClearTracks();
    boneGraphic->SetToSetupPose();
    Hide();
}

// A 2 s animation at speed 0.5 reports 4 s; a name that the rig lacks reports 0.
float SkeletalAnimController::GetAnimationDuration() const {
    return boneGraphic->HasAnimation(animName) ? boneGraphic->Duration(animName) / speed : 0;
}

} // namespace Kit
