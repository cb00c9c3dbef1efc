#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;

/// The manor's sound on six sources of its own: the music, the wins and the coffins' results, the buttons, the reels
/// and a coffin that opens, the ghost and the witch. The wins and the ghost take a pitch. The settings level the
/// sources by type, and a lost focus silences them all, keeping what the player chose.
class AudioController : public LineSlot::AudioController {
public:
    AudioController();

    inline static const std::string bg_adudio = "music", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioPlayer_Spin = "spin", ghostAudioPlayer = "ghost", witchAudioPlayer = "witch";

    /// "normal" or "bonus"; any other keeps the track that plays.
    void playBgAudio(std::string_view type);
    /// "win", "bonuswin" or "bonuslose"; any other plays again what the source holds.
    void PlayWLAudio(std::string_view type, float pitch);
    void StopWLAaudio();
    void PlayGhostAudio(float pitch);
    void StopGhostAudio();
    void PlaywitchAudio();
    void StopWitchAudio();
    /// "spin" for the turning reels, "bonus" for a coffin that opens; any other plays again what the source holds.
    void PlaySpinBonusAudio(std::string_view type);
    void StopApinBonusAudio();
    /// "spin" for the spin button, anything else for the others.
    void PlayButtonAudio(std::string_view type);
    /// The music's level as the game starts.
    static constexpr float musicLevel = 0.5f;

private:
    void Start() override;
    /// The clip that the source holds, from its start.
    void Replay(const std::string& source);
};

} // namespace Platform::Games::SL_WIXO
