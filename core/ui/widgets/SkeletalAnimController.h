#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Plays one named animation of the rig on its node, at half speed.
class SkeletalAnimController : public Component {
public:
    explicit SkeletalAnimController(std::string animation = {}) : animName(std::move(animation)) {}

    RigGraphic& SkeletalGraphic() const { return GetNode().Require<RigGraphic>(); }
    bool IsPlaying() const { return isPlaying; }

    /// While it is playing this only unfreezes it.
    void Play(bool loop);
    void Pause() { SkeletalGraphic().frozen = true; }
    /// Starts it looped when it is not playing.
    void Resume();
    /// Holds the animation's last pose.
    void Stop();
    /// In seconds, as it is played here.
    float GetAnimationDuration() const { return SkeletalGraphic().Duration(animName) / speed; }
    /// A name that the rig lacks gives way to its first animation.
    void SetBoneData(const Rig& rig, std::optional<std::string> overrideAnimName = {});

    std::string animName;

private:
    static constexpr float speed = 0.5f;

    bool isPlaying = false;
};

/// Scales the rig on its node to fit inside a container or to cover it, keeping its shape.
class SkeletalPreserveAspectFitter : public Component {
public:
    enum class AspectMode { FitInParent, EnvelopeParent };

    explicit SkeletalPreserveAspectFitter(Node& container, AspectMode mode = AspectMode::FitInParent)
        : containerRect(container), aspectMode(mode) {}

    void FitToContainer();

    Ref<Node> containerRect;
    AspectMode aspectMode;
    bool centerInContainer = true;

private:
    void OnEnable() override { FitToContainer(); }
    void LateUpdate() override;

    Vec2 fittedContainer{0, 0};
};

} // namespace Platform::Core
