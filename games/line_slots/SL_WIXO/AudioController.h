#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;
using LineSlot::AudioController;

/// The manor's six sources: the music, the wins and the coffins' results, the buttons, the reels and a coffin that
/// opens, the ghost and the witch. The wins and the ghost take a pitch.
struct Sources {
    inline static const std::string bg_adudio = "music", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioPlayer_Spin = "spin", ghostAudioPlayer = "ghost", witchAudioPlayer = "witch";
    /// The music's level as the game starts.
    static constexpr float musicLevel = 0.5f;
};

/// The manor's sound, which its parts play through `PlayKey` by these calls, and stop through `StopKeys` by the names
/// "StopWLAaudio", "StopGhostAudio", "StopWitchAudio" and "StopApinBonusAudio", which give the source back its own
/// pitch:
/// - "playBgAudio": "normal" or "bonus"; any other keeps the track that plays.
/// - "PlayWLAudio", at a pitch: "win", "bonuswin" or "bonuslose"; any other plays again what the source holds.
/// - "PlayGhostAudio", at a pitch, and "PlaywitchAudio": each cutting off its own laugh.
/// - "PlaySpinBonusAudio": "spin" for the turning reels, "bonus" for a coffin that opens; any other plays again what
///   the source holds.
/// - "PlayButtonAudio": "spin" for the spin button, anything else for the others.
/// The settings level the sources by type, and a lost focus silences them all, keeping what the player chose.
LineSlot::AudioTable ManorSound();

} // namespace Platform::Games::SL_WIXO
