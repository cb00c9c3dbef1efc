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
    Hide();
}

void SkeletalAnimController::Hide() {
    isPlaying = false;
    boneGraphic->GetNode().SetActive(false);
}

float SkeletalAnimController::GetAnimationDuration() const {
    return boneGraphic->HasAnimation(animName) ? boneGraphic->Duration(animName) / speed : 0;
}

} // namespace Kit
