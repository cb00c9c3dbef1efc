#pragma once

#include "kit/widgets/Twin.h"

namespace Kit {

/// What a pair of `SoundToggles` says and does.
struct SoundTogglesOptions {
    std::string musicText = "MUSIC", effectsText = "SOUND";
    /// Each row's icon while on, and while off.
    std::string musicIcon = "music", musicOffIcon = "music";
    std::string effectsIcon = "volume-2", effectsOffIcon = "volume-x";
    Vec2 size = {324, 70};
    /// Where the two rows stand in each list.
    int siblingIndex = 0;
    /// What they show at first.
    bool musicOn = true, effectsOn = true;
    /// At a flip, before the new state is told.
    std::function<void()> click = {};
    std::function<void(bool on)> onMusic = {}, onEffects = {};
};

/// The music and the effects switch, "Music" and "Effects".
struct SoundToggles {
    Twin<Toggle> music, effects;
};

/// A row for each switch in every list: its text, its icon, which gives way to the off one while it is off, a shade
/// over the row that shows only while it is off, and the switch. The copies of a switch follow the one flipped; a flip
/// plays `click`, then tells the new state.
SoundToggles BuildSoundToggles(std::span<const Ref<Node>> lists, const SoundTogglesOptions& options);

} // namespace Kit
