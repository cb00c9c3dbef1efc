/*
 * Reads a rig from JSON and works out the pose that one of its animations gives at a certain time.
 * `Read` hands the description to one reader, which fills bones, slots, skins and animations in
 * that order, because indices are checked against what was read before. The reader numbers
 * attachment names as it meets them, and slots, skins and keys share those numbers. Afterwards
 * `Apply` samples the timelines and writes into a pose that the caller owns.
 */
#include "engine/anim/RigData.h"

#include "engine/content/Fields.h"

namespace Engine {
namespace {

using namespace Fields;
using Property = RigData::Property;

class RigReader {
public:
    explicit RigReader(RigData& filled) : rig(filled) {}

    void ReadBone(const Json& bone) {
        const bool isRoot = bone.At("parent").AsInt() == -1;
        // The parent is checked against the bones read so far, so the third bone may name 0 or 1
        // but not itself. `PlaceBones` relies on this order to place a parent before its children.
        rig.parents.push_back(isRoot ? -1 : int(Index(bone["parent"], rig.parents.size())));
        rig.boneNames.push_back(Text(bone["name"]));
        rig.setup.bones.push_back({{Number(bone["x"], 0), Number(bone["y"], 0)},
                                   Number(bone["rotation"], 0),
                                   {Number(bone["scaleX"], 1), Number(bone["scaleY"], 1)}});
    }

    void ReadSlot(const Json& slot) {
        rig.slots.push_back({Index(slot["bone"], rig.parents.size()), slot["additive"].AsBool()});
        rig.setup.slots.push_back(
            {slot.Has("color") ? Colour(slot["color"]) : Color::White, NumberOf(Text(slot["attachment"]))});
    }

    void ReadSkin(const std::string& name, const Json& attachments) {
        RigData::Skin& skin = rig.skins.emplace_back(name);
        for (const auto& [attachment, picture] : attachments.Members()) {
            skin.attachments[NumberOf(attachment)] = {Text(picture["sprite"]),
                                                      {Number(picture["x"], 0), Number(picture["y"], 0)},
                                                      {Number(picture["width"]), Number(picture["height"])},
                                                      Number(picture["rotation"], 0)};
        }
    }

    void ReadAnimation(const Json& described) {
        RigData::Animation animation{Text(described["name"]), Seconds(described["duration"])};
        // A timeline without keys is dropped, because `Sample` reads the first key without asking
        // whether there is one.
        for (const Json& timeline : described["timelines"].Items())
            if (!timeline["keys"].Items().empty()) animation.timelines.push_back(ReadTimeline(timeline));
        // A cue at 1.2 s in an animation of 1 s is moved to 1 s, so that it falls within its own
        // pass.
        for (const Json& cue : described["events"].Items())
            animation.cues.push_back({std::min(Seconds(cue["time"]), animation.duration), Text(cue["name"])});
        // Playback raises cues in list order, so listeners hear them by time. Cues at the same
        // time have no promised order.
        std::ranges::sort(animation.cues, {}, &RigData::Cue::time);
        rig.animations.push_back(std::move(animation));
    }

private:
    RigData::Timeline ReadTimeline(const Json& described) {
        struct Kind {
            Property property;
            int values;
            bool ofSlot;
        };
        static const std::map<std::string, Kind> kinds{{"position", {Property::Position, 2, false}},
                                                       {"rotation", {Property::Rotation, 1, false}},
                                                       {"scale", {Property::Scale, 2, false}},
                                                       {"color", {Property::Color, 4, true}},
                                                       {"attachment", {Property::Attachment, 0, true}}};
        const auto found = kinds.find(Text(described["property"]));
        Require(found != kinds.end(), "a timeline has an unknown property");
        const Kind& kind = found->second;

        RigData::Timeline timeline{kind.property,
                                   Index(described["target"], kind.ofSlot ? rig.slots.size() : rig.parents.size())};
        for (const Json& source : described["keys"].Items()) {
            RigData::Key& key = timeline.keys.emplace_back();
            key.time = Seconds(source["time"]);
            for (int i = 0; i < kind.values; ++i) key.value[i] = Number(source["value"][i]);
            // An attachment key gets no ease, so `Sample` holds its number until the next key.
            // Blending from 2 to 5 would name unrelated attachments on the way.
            if (kind.property == Property::Attachment) key.value.x = float(NumberOf(Text(source["attachment"])));
            else key.ease = EaseNamed(source["ease"].AsString("Linear"));
        }
        // `Sample` finds its key by binary search, which needs this order. Equal times are
        // accepted and make a jump: from that moment the later of the two counts.
        Require(std::ranges::is_sorted(timeline.keys, {}, &RigData::Key::time), "a timeline's keys are out of order");
        return timeline;
    }

    static std::optional<Ease> EaseNamed(const std::string& name) {
        static const std::map<std::string, std::optional<Ease>> eases{
            {"Step", std::nullopt},         {"Linear", Ease::Linear},        {"InQuad", Ease::InQuad},
            {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},  {"InOutSine", Ease::InOutSine},
            {"OutCubic", Ease::OutCubic},   {"InBack", Ease::InBack},        {"OutBack", Ease::OutBack},
            {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic}};
        const auto found = eases.find(name);
        Require(found != eases.end(), "a key has an unknown ease");
        return found->second;
    }

    // A new name gets the count of names so far, so hat, sword, hat become 0, 1, 0. An empty name
    // becomes -1, which no skin holds, so the slot shows nothing.
    int NumberOf(const std::string& attachment) {
        return attachment.empty() ? -1 : numbers.emplace(attachment, int(numbers.size())).first->second;
    }

    RigData& rig;
    std::map<std::string, int> numbers;
};

// The first value holds before its key, and the last one after its key. In between, the earlier
// key's ease applies: linear from 0 at 1 s to 10 at 3 s gives 2.5 at 1.5 s. `next` lies strictly
// after `time`, so the span between the two keys is not zero.
glm::vec4 Sample(const std::vector<RigData::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigData::Key::time);
    if (next == keys.begin()) return next->value;
    const RigData::Key& key = *(next - 1);
    if (next == keys.end() || !key.ease) return key.value;
    return Lerp(key.value, next->value, Eased(*key.ease, InverseLerp(key.time, next->time, time)));
}

} // namespace

std::shared_ptr<RigData> RigData::Read(std::string name, const Json& described) {
    auto rig = std::make_shared<RigData>();
    rig->name = std::move(name);
    rig->size = Pair(described.At("size"));
    // `PlaceBones` divides by both sides to fit the rig into its node.
    Require(rig->size.x > 0 && rig->size.y > 0, "a rig has no size");

    RigReader reader(*rig);
    for (const Json& bone : described.At("bones").Items()) reader.ReadBone(bone);
    for (const Json& slot : described.At("slots").Items()) reader.ReadSlot(slot);
    // The default skin is read first wherever the description has it, since index 0 is the skin
    // that `FindAttachment` falls back on and `SetRig` selects.
    reader.ReadSkin("default", described.At("skins")["default"]);
    for (const auto& [skin, attachments] : described["skins"].Members())
        if (skin != "default") reader.ReadSkin(skin, attachments);
    for (const Json& animation : described.At("animations").Items()) reader.ReadAnimation(animation);
    return rig;
}

const RigData::Animation* RigData::FindAnimation(std::string_view wanted) const {
    const auto found = std::ranges::find(animations, wanted, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::optional<std::size_t> RigData::FindSkin(std::string_view wanted) const {
    const auto found = std::ranges::find(skins, wanted, &Skin::name);
    return found == skins.end() ? std::nullopt : std::optional(std::size_t(found - skins.begin()));
}

const RigData::Attachment* RigData::FindAttachment(std::size_t skin, int number) const {
    for (const Skin* candidate : {&skins[skin], &skins.front()})
        if (const auto found = candidate->attachments.find(number); found != candidate->attachments.end())
            return &found->second;
    return nullptr;
}

// Bone keys are relative to the setup pose and not to `pose`: a bone set up at x 10 with a key of
// 5 stands at 15, however often this runs. So a second animation applied to the same pose
// overrides the first where both have keys, and does not add to it.
void RigData::Apply(const Animation& animation, float time, RigPose& pose) const {
    for (const auto& [property, target, keys] : animation.timelines) {
        const glm::vec4 value = Sample(keys, time);
        switch (property) {
        case Property::Position: pose.bones[target].position = setup.bones[target].position + Vec2(value); break;
        case Property::Rotation: pose.bones[target].rotation = setup.bones[target].rotation + value.x; break;
        case Property::Scale: pose.bones[target].scale = setup.bones[target].scale * Vec2(value); break;
        case Property::Color:
            // An ease such as `OutBack` overshoots, which could carry a colour outside 0 to 1.
            pose.slots[target].color = {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), Clamp01(value.w)};
            break;
        case Property::Attachment: pose.slots[target].attachment = int(value.x); break;
        }
    }
}

} // namespace Engine
