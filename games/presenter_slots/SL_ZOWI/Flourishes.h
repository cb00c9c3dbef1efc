#pragma once

#include "Messages.h"
#include "engine/anim/RigGraphic.h"

namespace Platform::Games::SL_ZOWI {

/// A short elastic swell, for what has just happened.
inline void Punch(Node& node) {
    Tweens::Kill(node);
    node.SetScale(1);
    Tweens::PunchScale(node, 0.15f, 0.2f, 5, 0.5f);
}

/// Paws over a black screen, at its middle.
inline Ref<RigGraphic> Paws(Node& screen) {
    return Group(screen, "Paws", {.size = {2700, 2700}}).Add<RigGraphic>(Assets::FindRig("transition"));
}

/// The cat over a popup's card.
inline Ref<RigGraphic> Mascot(Node& card, float top, std::string_view rig = "win-popup") {
    return Group(card, "Mascot", {.at = {0, top}, .size = {220, 220}}).Add<RigGraphic>(Assets::FindRig(rig));
}

/// From its setup pose: the animation once, then `loop` looping when it has one.
inline void PlayFromStart(RigGraphic& rig, std::string_view name, std::string_view loop = {}) {
    rig.ClearTracks();
    rig.SetToSetupPose();
    if (rig.HasAnimation(name)) rig.Play(name);
    if (!loop.empty() && rig.HasAnimation(loop)) rig.Queue(loop, true);
    rig.Advance(0);
}

/// How long the animation runs, or the fallback without it.
inline float LengthOf(const RigGraphic& rig, std::string_view name, float fallback) {
    return rig.HasAnimation(name) && rig.Duration(name) > 0 ? rig.Duration(name) : fallback;
}

} // namespace Platform::Games::SL_ZOWI
