#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_QOZU {

/// The reef's sound on four sources, each playing one clip at a time: the music; the result of a bonus; the buttons,
/// the spin button among them; and the turning reels, then a chest as it creaks open. Nothing is stored: every game
/// starts with music at half and sound at full.
class AudioController : public Kit::LineSlot::AudioController {
public:
    AudioController();

    /// "normal" or "bonus"; any other type leaves the music as it is.
    void playBgAudio(std::string_view type);
    /// "spin" the turning reels, until stopped; "bonus" a chest opening. Any other type plays nothing.
    void PlaySpinBonusAudio(std::string_view type);
    void StopApinBonusAudio() { StopSource(audioPlayer_Spin); }
    /// "spin" the spin button; any other type the click.
    void PlayButtonAudio(std::string_view type);
    using Kit::LineSlot::AudioController::PlayButtonAudio;
    void StopButtonAudio() { StopSource(audioPlayer_button); }
    void StopBgAudio() { StopSource(bg_adudio); }
    // "win", "bonuswin" and "bonuslose" play on the result source through `PlayWLAudio`, each cutting off the one
    // before.

    /// A level from 0 to 1 for a group of sources, which ends a mute that a lost focus set. "bg" the music; "button"
    /// the buttons and the reels; "wl" the results: below 0.1 mutes the group, which plays on unheard and keeps its
    /// level, and any other level unmutes it at that level. "all" sets the music's, the results' and the buttons'
    /// levels and mutes nothing. Any other type changes nothing.
    void ToggleMute(float level, std::string_view type);
    /// The template's switches, which mute or unmute a type whole, stay as they are beside the sliders.
    using Kit::LineSlot::AudioController::ToggleMute;

    /// The four sources. The reels' is the one that the line-slot round silences when a round fails.
    inline static const std::string bg_adudio = "music", audioPlayer_wl = "results", audioPlayer_button = "button",
                                    audioPlayer_Spin = "wl";
    static constexpr float mutesBelow = 0.1f;
    /// The music's level as the game starts.
    static constexpr float musicLevel = 0.5f;
};

} // namespace Platform::Games::SL_QOZU
