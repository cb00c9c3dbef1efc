#pragma once

#include "engine/anim/Rig.h"
#include "engine/anim/RigPose.h"
#include "engine/base/Affine.h"
#include "engine/base/Event.h"
#include "engine/render/Graphic.h"

#include <map>

namespace Engine {

/// One animation on a track. It lives until it is replaced or its track is cleared, also after it has ended.
class RigPlayback final : public Object {
public:
    std::string Name() const;
    /// Of one pass, at a time scale of 1.
    float Duration() const;
    /// Whether it has played at least one pass.
    bool IsComplete() const { return time >= Duration(); }

    bool loop = false;
    float timeScale = 1;
    /// Seconds of the animation played, over all passes. Setting it jumps there without raising what lies between.
    double time = 0;
    /// Seconds over which the rig blends into it from the pose that it had.
    float mixTime = 0;

    /// At the end of every pass.
    Event<> onComplete;
    /// The name of each key-frame event that it passes.
    Event<std::string> onEvent;

private:
    friend class RigGraphic;
    void End() { EndLife(); }

    Rig rig;
    std::size_t animation = 0;
    float delay = 0;
    bool begun = false;
};

/// Shows a rig and plays its animations. The rig's box is fitted into the node, keeping its shape; in a node of no size
/// it has its own size. Animations on higher tracks override lower ones in what they key.
///
///     hero.Play("jump");
///     hero.Queue("idle", true);
///
/// It needs no initialising or rebuilding: whatever is set shows in the same frame, also while it is frozen.
/// Listeners may play, clear, swap the rig or destroy the node.
class RigGraphic : public Graphic {
public:
    static constexpr bool copyable = true;

    /// With an animation, that starts playing on track 0.
    explicit RigGraphic(Rig first = {}, std::string_view animation = {}, bool loop = true);
    /// A copy plays the same animations from the same place.
    RigGraphic(const RigGraphic& original);

    const Rig& GetRig() const { return rig; }
    /// Clears the tracks and goes to the setup pose and default skin, also when the rig is the same.
    void SetRig(Rig next);
    /// False, and no change, when there is no such skin.
    bool SetSkin(std::string_view name);
    std::string Skin() const;
    bool HasAnimation(std::string_view name) const { return rig.HasAnimation(name); }
    float Duration(std::string_view animation) const { return rig.Duration(animation); }

    /// Replaces all that is on the track. An unknown name is logged as a fault, changes nothing, and gives null.
    Ref<RigPlayback> Play(std::string_view animation, bool loop = false, int track = 0);
    /// Follows the track's last animation when that ends a pass, or once that has played for `delay` seconds.
    Ref<RigPlayback> Queue(std::string_view animation, bool loop = false, int track = 0, float delay = 0);
    Ref<RigPlayback> Current(int track = 0) const;
    /// The name of what is on the track; empty when nothing is.
    std::string CurrentName(int track = 0) const;
    /// When the last track is cleared the rig keeps its pose, until `SetToSetupPose`.
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();
    /// Moves the animations on now, frozen or not.
    void Advance(float seconds);

    /// Where a bone is, in the node's own units. Throws when there is no such bone.
    Vec2 BonePosition(std::string_view bone);

    void Draw(MeshBuilder& mesh) override;

    float timeScale = 1;
    /// Stops time for it.
    bool frozen = false;
    TimeBase timeBase = TimeBase::Game;

    /// For all tracks, after the playback's own: the name of the animation that ended a pass, and of a key-frame event.
    Event<std::string> onComplete;
    Event<std::string> onEvent;

protected:
    void Update() override;

private:
    using Track = std::vector<std::shared_ptr<RigPlayback>>;

    std::shared_ptr<RigPlayback> NewPlayback(std::string_view animation, bool loop) const;
    void AdvanceTrack(int track, double seconds);
    void AdvancePlayback(RigPlayback& playback, double to);
    void BeginMix();
    void UpdatePose();
    void PlaceBones();

    Rig rig;
    std::size_t skin = 0;
    /// The first of each is playing; an empty track stays in the map, so that listeners cannot upset a walk over it.
    std::map<int, Track> tracks;
    RigPose pose;
    RigPose mixFrom;
    std::vector<Affine> bones;
};

} // namespace Engine
