#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Plays one named animation of a rig, by default at half speed. The rig's node is shown only while it has something to
/// show.
class SkeletalAnimController : public Component {
public:
    explicit SkeletalAnimController(RigGraphic& graphic, float speed = 0.5f) : speed(speed), boneGraphic(graphic) {}

    /// An animation name that the rig lacks gives its first; an empty one keeps the name in use.
    void SetBoneData(const Rig& rig, const std::string& animation = {}, const std::string& skin = {});
    bool HasData() const { return bool(boneGraphic->GetRig()); }
    /// Goes on with an animation that is already playing.
    void Play(bool loop);
    /// From the setup pose, whatever it was doing.
    void Restart(bool loop);
    void Pause() { boneGraphic->frozen = true; }
    void Resume() { Play(true); }
    void Stop();
    float GetAnimationDuration() const;

private:
    void Hide();

    float speed;
    Ref<RigGraphic> boneGraphic;
    std::string animName;
    bool isPlaying = false;
};

} // namespace Kit
