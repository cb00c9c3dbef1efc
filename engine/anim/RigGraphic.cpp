/*
 * Plays animations on numbered tracks and draws the rig in the pose that they give. `Update` only
 * moves playback times on and raises events, through `Advance`, `AdvanceTrack` and
 * `AdvancePlayback`. The pose is worked out from those times when it is needed: for drawing, for a
 * bone's position, or before a track changes. Listeners may replace playbacks or end the graphic
 * in the middle of an advance, so the code holds a shared pointer to the current playback and asks
 * `IsAlive` again after raising. A track with something on it implies that there is a rig.
 */
#include "engine/anim/RigGraphic.h"

#include "engine/anim/RigData.h"
#include "engine/base/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// Bounds the work of one frame, however short an animation is.
constexpr int maxPassesAtOnce = 16;

// `to` holds the target and receives the blend; a share of 0 gives `from`. Both poses must belong
// to the same rig, since they are walked by the same index. Attachments are not blended: the
// target's show at once.
void Mix(const RigPose& from, float share, RigPose& to) {
    for (std::size_t i = 0; i < to.bones.size(); ++i) {
        const RigPose::Bone& start = from.bones[i];
        RigPose::Bone& bone = to.bones[i];
        bone.position = Lerp(start.position, bone.position, share);
        bone.rotation = start.rotation + DeltaAngle(start.rotation, bone.rotation) * share;
        bone.scale = Lerp(start.scale, bone.scale, share);
    }
    for (std::size_t i = 0; i < to.slots.size(); ++i)
        to.slots[i].color = Lerp(from.slots[i].color, to.slots[i].color, share);
}

/// When a queued animation takes over from `current`, in the time of `current`.
double HandOverTime(const RigPlayback& current, float delay) {
    const double duration = current.Duration();
    // A delay counts from the start of `current`, not from the call to `Queue`. Without one, a
    // loop of 2 s that stands at 3 s hands over at 4 s, and one that stands at exactly 4 s goes on
    // until 6 s.
    if (delay > 0) return delay;
    return current.loop && duration > 0 ? (std::floor(current.time / duration) + 1) * duration : duration;
}

} // namespace

// The playback has its own handle to the rig, so its name and duration can still be read after the
// graphic has gone over to another rig.
std::string RigPlayback::Name() const { return rig.Data()->animations[animation].name; }

float RigPlayback::Duration() const { return rig.Data()->animations[animation].duration; }

RigGraphic::RigGraphic(Rig first, std::string_view animation, bool loop) {
    SetRig(std::move(first));
    if (rig && !animation.empty()) Play(animation, loop);
}

// The copied tracks first share their playbacks with the original, so each is replaced by a copy;
// otherwise both graphics would move the same times on. The graphic's own events start without
// listeners, and `PlaceBones` fills `bones` again.
RigGraphic::RigGraphic(const RigGraphic& original)
    : Graphic(original), timeScale(original.timeScale), frozen(original.frozen), timeBase(original.timeBase),
      rig(original.rig), skin(original.skin), tracks(original.tracks), pose(original.pose), mixFrom(original.mixFrom) {
    for (auto& [index, track] : tracks)
        for (auto& playback : track) playback = std::make_shared<RigPlayback>(*playback);
}

void RigGraphic::SetRig(Rig next) {
    // The tracks go while the old rig is still in place, because `UpdatePose` looks up their
    // animation numbers in `rig`.
    ClearTracks();
    rig = std::move(next);
    skin = 0;
    SetToSetupPose();
}

bool RigGraphic::SetSkin(std::string_view name) {
    const std::optional<std::size_t> found = rig ? rig.Data()->FindSkin(name) : std::nullopt;
    skin = found.value_or(skin);
    return found.has_value();
}

std::string RigGraphic::Skin() const { return rig ? rig.Data()->skins[skin].name : ""; }

std::shared_ptr<RigPlayback> RigGraphic::NewPlayback(std::string_view animation, bool loop) const {
    const RigData::Animation* found = rig ? rig.Data()->FindAnimation(animation) : nullptr;
    if (!found) {
        Log::Fault("[RigGraphic] The rig \"{}\" has no animation \"{}\".", rig.Name(), animation);
        return nullptr;
    }
    auto playback = std::make_shared<RigPlayback>();
    playback->rig = rig;
    playback->animation = std::size_t(found - rig.Data()->animations.data());
    playback->loop = loop;
    return playback;
}

Ref<RigPlayback> RigGraphic::Play(std::string_view animation, bool loop, int track) {
    const std::shared_ptr<RigPlayback> playback = NewPlayback(animation, loop);
    if (!playback) return nullptr;
    // The old pose is kept before the track is cleared. Taken afterwards, it would lack the old
    // animation whenever another track is still playing.
    BeginMix();
    ClearTrack(track);
    tracks[track].push_back(playback);
    return *playback;
}

Ref<RigPlayback> RigGraphic::Queue(std::string_view animation, bool loop, int track, float delay) {
    if (!Current(track)) return Play(animation, loop, track);
    const std::shared_ptr<RigPlayback> playback = NewPlayback(animation, loop);
    if (!playback) return nullptr;
    playback->delay = delay;
    tracks[track].push_back(playback);
    return *playback;
}

Ref<RigPlayback> RigGraphic::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() || found->second.empty() ? nullptr : found->second.front().get();
}

std::string RigGraphic::CurrentName(int track) const {
    const Ref<RigPlayback> current = Current(track);
    return current ? current->Name() : "";
}

void RigGraphic::ClearTrack(int track) {
    if (!Current(track)) return;
    UpdatePose();
    // The list is taken out of the track before its playbacks end, so `Current` already gives null
    // when the first one does.
    for (const auto& playback : std::exchange(tracks[track], {})) playback->End();
}

void RigGraphic::ClearTracks() {
    UpdatePose();
    for (auto& [index, track] : tracks)
        for (const auto& playback : std::exchange(track, {})) playback->End();
}

void RigGraphic::SetToSetupPose() {
    pose = rig ? rig.Data()->setup : RigPose();
    mixFrom = pose;
}

void RigGraphic::Update() {
    if (!frozen) Advance(Clock::DeltaTime(timeBase));
}

void RigGraphic::Advance(float seconds) {
    // A negative product becomes 0, so time does not run backwards.
    for (const auto& [index, track] : tracks) AdvanceTrack(index, std::max(0.0f, seconds * timeScale));
}

void RigGraphic::AdvanceTrack(int index, double seconds) {
    Track& track = tracks[index];
    for (int turn = 0; turn < maxPassesAtOnce && !track.empty() && IsAlive(); ++turn) {
        const std::shared_ptr<RigPlayback> current = track.front();
        if (current->timeScale <= 0) return;
        const double reached = current->time + seconds * current->timeScale;
        // One that has ended keeps counting, so it may stand at 5 s with a duration of 1 s. The
        // larger of the two makes it hand over at once, without moving back.
        const double handOver =
            track.size() > 1 ? std::max(current->time, HandOverTime(*current, track[1]->delay)) : INFINITY;
        AdvancePlayback(*current, std::min(reached, handOver));
        // When a listener has cleared or replaced the playback, the front of the track is no
        // longer `current`, and going on would erase the wrong one.
        if (reached < handOver || !current->IsAlive()) return;

        BeginMix();
        current->End();
        track.erase(track.begin());
        // The rest of the step goes to the next animation. At a time scale of 2, a step of 0.3 s
        // from 0.9 reaches 1.5; with the hand-over at 1, the 0.5 left over is 0.25 s of the
        // track's time.
        if (current->timeScale > 0) seconds = (reached - handOver) / current->timeScale;
    }
}

void RigGraphic::AdvancePlayback(RigPlayback& playback, double to) {
    const RigData::Animation& animation = playback.rig.Data()->animations[playback.animation];
    const double duration = animation.duration;
    // The new time is stored before any event, so listeners read it, and a time that they set is
    // not overwritten.
    const double from = std::exchange(playback.time, to);
    // What lies at the very start is passed by the first advance.
    const bool fromStart = !std::exchange(playback.begun, true) && from == 0;
    // The start is left out and the end counts, so a cue at 0.5 is raised by the step from 0 to
    // 0.5 and not again by the one from 0.5 to 1.
    const auto passes = [&](double moment) { return (moment > from || fromStart) && moment <= to; };
    const auto goesOn = [&] { return playback.IsAlive() && IsAlive(); };

    const bool repeats = playback.loop && duration > 0;
    // With a duration of 1 s, a step from 2.5 to 4.2 begins in the pass that started at 2, and
    // raises the ends at 3 and 4.
    const double firstPass = repeats ? std::floor(from / duration) : 0;
    for (int count = 0; count < maxPassesAtOnce; ++count) {
        const double start = (firstPass + count) * duration;
        for (const RigData::Cue& cue : animation.cues) {
            // What opens a later pass waits until that is under way, since a queued animation may take its place.
            const bool due = cue.time == 0 && start > 0 ? from <= start && start < to : passes(start + cue.time);
            if (!due || !goesOn()) continue;
            playback.onEvent.Raise(cue.name);
            if (IsAlive()) onEvent.Raise(cue.name);
        }
        if (!passes(start + duration) || !goesOn()) return;
        // This comes after the cues of the pass, so a cue at the very end is heard before the
        // completion.
        playback.onComplete.Raise();
        if (IsAlive()) onComplete.Raise(animation.name);
        if (!repeats || !playback.loop) return;
    }
}

// There is one kept pose for all tracks, so a start on any of them replaces it.
void RigGraphic::BeginMix() {
    UpdatePose();
    mixFrom = pose;
}

// The pose is built anew from the setup pose and the playback times, so calling this twice changes
// nothing. The map walks tracks by rising number, which lets higher ones override. With all tracks
// empty, the pose stays as it was.
void RigGraphic::UpdatePose() {
    bool first = true;
    float share = 1;
    for (const auto& [index, track] : tracks) {
        if (track.empty()) continue;
        const RigPlayback& playback = *track.front();
        const RigData& data = *rig.Data();
        const RigData::Animation& animation = data.animations[playback.animation];
        const double duration = animation.duration;
        // A loop that is set to its duration shows its last pose, not its first.
        const bool wraps = playback.loop && duration > 0 && playback.time > duration;
        const double time = wraps ? std::fmod(playback.time, duration) : std::min(playback.time, duration);

        if (std::exchange(first, false)) pose = data.setup;
        data.Apply(animation, float(time), pose);
        // The least advanced blend decides for the whole pose: 0.1 s into a `mixTime` of 0.4 s
        // gives 0.25, whatever the other tracks have reached.
        if (playback.mixTime > 0) share = std::min(share, Clamp01(float(playback.time) / playback.mixTime));
    }
    if (share < 1) Mix(mixFrom, share, pose);
}

void RigGraphic::PlaceBones() {
    UpdatePose();
    const RigData& data = *rig.Data();
    const Rect box = GetNode().LocalRect();
    // The smaller ratio keeps the whole rig inside: a rig of 200 by 200 in a box of 100 by 400
    // gets 0.5.
    const float fit = box.IsEmpty() ? 1 : std::min(box.Width() / data.size.x, box.Height() / data.size.y);
    const Affine origin = Affine::Of(box.Center(), 0, Vec2(fit));

    bones.resize(pose.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& [position, rotation, scale] = pose.bones[i];
        const int parent = data.parents[i];
        bones[i] = (parent < 0 ? origin : bones[std::size_t(parent)]) * Affine::Of(position, rotation, scale);
    }
}

Vec2 RigGraphic::BonePosition(std::string_view bone) {
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        if (rig.Data()->boneNames[i] != bone) continue;
        // Places the bones first, so that the answer fits the present times even if nothing has
        // been drawn since they changed.
        PlaceBones();
        return bones[i].origin;
    }
    throw std::out_of_range(fmt::format("The rig \"{}\" has no bone \"{}\".", rig.Name(), bone));
}

void RigGraphic::Draw(MeshBuilder& mesh) {
    if (!rig) return;
    PlaceBones();
    const RigData& data = *rig.Data();
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const auto& [slotColor, number] = pose.slots[i];
        const RigData::Attachment* picture = data.FindAttachment(skin, number);
        if (!picture || !picture->sprite || slotColor.a <= 0) continue;

        // The quad is a unit square around 0, so the picture's size serves as its scale, and the
        // bone then carries the result into the node.
        const Affine place = bones[data.slots[i].bone] * Affine::Of(picture->centre, picture->rotation, picture->size);
        const Rect& uv = picture->sprite.Uv();
        mesh.SetBlend(data.slots[i].additive ? Blend::Additive : blend);
        mesh.AddQuad(picture->sprite.GetTexture().get(),
                     MeshQuad{{{place.Point({-0.5f, -0.5f}), {uv.min.x, uv.max.y}, slotColor},
                               {place.Point({0.5f, -0.5f}), uv.max, slotColor},
                               {place.Point({0.5f, 0.5f}), {uv.max.x, uv.min.y}, slotColor},
                               {place.Point({-0.5f, 0.5f}), uv.min, slotColor}}});
    }
}

} // namespace Engine
