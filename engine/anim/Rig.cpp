/*
 * Answers questions about a rig by looking them up in its shared data, and gives an empty or zero
 * answer when the handle is empty or the name unknown.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/RigData.h"

namespace Engine {

std::string Rig::Name() const { return data ? data->name : ""; }

Vec2 Rig::Size() const { return data ? data->size : Vec2(0); }

std::vector<std::string> Rig::Animations() const {
    std::vector<std::string> names;
    if (!data) return names;
    for (const RigData::Animation& animation : data->animations) names.push_back(animation.name);
    return names;
}

std::string Rig::FirstAnimation() const {
    return data && !data->animations.empty() ? data->animations.front().name : "";
}

bool Rig::HasAnimation(std::string_view name) const { return data && data->FindAnimation(name); }

float Rig::Duration(std::string_view animation) const {
    const RigData::Animation* found = data ? data->FindAnimation(animation) : nullptr;
    return found ? found->duration : 0;
}

// `FindSkin` gives an optional index, and it is its presence that counts here, so the default skin
// at index 0 is found too.
bool Rig::HasSkin(std::string_view name) const { return data && data->FindSkin(name); }

} // namespace Engine
