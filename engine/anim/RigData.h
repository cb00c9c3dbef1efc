#pragma once

#include "engine/anim/RigPose.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <glm/vec4.hpp>

#include <map>
#include <optional>

namespace Engine {

class Json;

/// A rig as docs/content.md describes it, with every index checked. Attachment names are turned into numbers.
struct RigData {
    struct Slot {
        std::size_t bone = 0;
        bool additive = false;
    };
    struct Attachment {
        std::string spriteName;
        Vec2 centre;
        Vec2 size;
        float rotation = 0;
        Sprite sprite = {};
    };
    struct Skin {
        std::string name;
        std::map<int, Attachment> attachments = {};
    };

    enum class Property { Position, Rotation, Scale, Color, Attachment };
    struct Key {
        float time = 0;
        /// For an attachment, its number in `x`.
        glm::vec4 value{0};
        /// None holds the value until the next key.
        std::optional<Ease> ease;
    };
    struct Timeline {
        Property property;
        std::size_t target = 0;
        /// Sorted, and never empty.
        std::vector<Key> keys = {};
    };
    struct Cue {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines = {};
        std::vector<Cue> cues = {};
    };

    /// Throws `JsonError`. The attachments have no sprites yet.
    static std::shared_ptr<RigData> Read(std::string name, const Json& described);

    const Animation* FindAnimation(std::string_view wanted) const;
    std::optional<std::size_t> FindSkin(std::string_view wanted) const;
    /// From that skin, or else the default one.
    const Attachment* FindAttachment(std::size_t skin, int number) const;
    /// Sets what the animation keys, and leaves the rest of the pose alone.
    void Apply(const Animation& animation, float time, RigPose& pose) const;

    std::string name;
    Vec2 size{0, 0};
    std::vector<std::string> boneNames;
    /// For each bone an earlier one, or -1.
    std::vector<int> parents;
    std::vector<Slot> slots;
    /// The first is "default".
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    RigPose setup;
};

} // namespace Engine
