#pragma once

#include "kit/Kit.h"

namespace Kit {

/// What `Stop` leaves of the rig: its node hidden, or the animation's last pose shown.
enum class StopLeaves { Hidden, EndPose };

/// Plays one named animation of a rig, by default at half speed; a speed of 0 or less plays at 1. The rig's node is
/// shown only while it has something to show, and after a `Stop` as `stopLeaves` says.
class SkeletalAnimController : public Component {
public:
    explicit SkeletalAnimController(RigGraphic& graphic, float speed = 0.5f, StopLeaves stopLeaves = StopLeaves::Hidden)
        : speed(speed > 0 ? speed : 1), stopLeaves(stopLeaves), boneGraphic(graphic) {}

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

    /// Holds the animation at its start, looping, for `SetSynchronizedTime` to move, so that several rigs keep one
    /// clock; false, and nothing shown, when the rig has nothing to play.
    bool BeginSynchronizedPlayback();
    /// So far into a loop of `loopSeconds`, whatever the animation's own length; the end of the last loop is its last
    /// pose, not its first.
    void SetSynchronizedTime(double elapsed, float loopSeconds);
    /// Back to the setup pose, hidden.
    void EndSynchronizedPlayback();

private:
    void Hide();

    float speed;
    StopLeaves stopLeaves;
    Ref<RigGraphic> boneGraphic;
    std::string animName;
    bool isPlaying = false;
    Ref<RigPlayback> synchronized;
};

} // namespace Kit
