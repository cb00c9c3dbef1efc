#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_QOZU {

using namespace Kit;
using LineSlot::AudioController;

/// The reef's four sources, each playing one clip at a time: the music; the result of a bonus; the buttons, the spin
/// button among them; and the turning reels, then a chest as it creaks open. The reels' is the one that the line-slot
/// round silences when a round fails.
struct Sources {
    inline static const std::string bg_adudio = "music", audioPlayer_wl = "results", audioPlayer_button = "button",
                                    audioPlayer_Spin = "wl";
};

/// The reef's sound. Nothing is stored: every game starts with music at half and sound at full. Its calls by kind:
/// "playBgAudio" "normal" or "bonus", and any other kind leaves the music as it is; "PlaySpinBonusAudio" "spin" the
/// turning reels, until stopped, or "bonus" a chest opening, and any other kind plays nothing; "PlayButtonAudio"
/// "spin" the spin button, any other kind the click. Each is stopped by its name. "win", "bonuswin" and "bonuslose"
/// play on the result source through `PlayWLAudio`, each cutting off the one before.
LineSlot::AudioTable ReefSound();

/// A level from 0 to 1 for a group of sources, which ends a mute that a lost focus set. "bg" the music; "button" the
/// buttons and the reels; "wl" the results: below `mutesBelow` mutes the group, which plays on unheard and keeps its
/// level, and any other level unmutes it at that level. "all" sets the music's, the results' and the buttons' levels
/// and mutes nothing. Any other type changes nothing. The template's switches, which mute or unmute a type whole, stay
/// as they are beside the sliders.
void ToggleMute(AudioController& sound, float level, std::string_view type);

inline constexpr float mutesBelow = 0.1f;
/// The music's level as the game starts.
inline constexpr float musicLevel = 0.5f;

} // namespace Platform::Games::SL_QOZU
