#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;

/// The manor's sound: music, wins, buttons, reels, the ghost and the witch, each on a source of its own, with named
/// clips and a pitch for the ghost and the wins. It plays through the slot's sound player.
class AudioController : public Component {
public:
    /// What the slot's sound player needs to know of the manor's clips.
    static std::vector<Cue> Cues();

    explicit AudioController(LineSlot::AudioController& player);

    /// "normal" or "bonus".
    void playBgAudio(std::string_view type);
    /// "win", "bonuswin" or "bonuslose".
    void PlayWLAudio(std::string_view type, float pitch);
    void StopWLAaudio();
    void PlayGhostAudio(float pitch);
    void StopGhostAudio();
    void PlaywitchAudio();
    void StopWitchAudio();
    /// "spin" for the turning reels, "bonus" for a coffin that opens.
    void PlaySpinBonusAudio(std::string_view type);
    void StopApinBonusAudio();
    /// "spin" for the spin button, anything else for the others.
    void PlayButtonAudio(std::string_view type);
    /// A level below 0.1 mutes the sources of `type` ("bg", "button", "wl" or "ghost"); another unmutes them at it.
    void ToggleMute(float value, std::string_view type);

private:
    void PlayPitched(std::string_view cue, const std::string& source, float pitch);

    Ref<LineSlot::AudioController> player;
};

} // namespace Platform::Games::SL_WIXO
