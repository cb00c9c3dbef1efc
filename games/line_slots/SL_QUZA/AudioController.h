#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_QUZA {

/// The embers' sound on six sources: the base music and the bonus music, the win-line and effect sounds, the bonus
/// sounds, the button clicks and the spin button. Each sound cuts off the one before it on its source. The settings
/// mute by group, and a loss of focus mutes all six until it is released, when each takes back its own state.
class AudioController : public Kit::LineSlot::AudioController {
public:
    AudioController();

    /// "win", "bonusStart", "lose", "fireBlast", "fireWhoose", "megaWin", "spinStop" or "bonusSpin", on the win-line
    /// source; any other key plays the win.
    void PlayWLAudio(std::string_view key);
    /// "bg" the two musics, "button" the clicks and the spin button, "wl" the win-line and bonus sounds, "all" the
    /// three in that order; any other group changes nothing.
    void ToggleMute(bool mute, std::string_view group);
    /// While everything is muted for focus, the source takes this state only when that mute is released.
    void SetSourceMute(const std::string& source, bool mute) { SetSourceMuted(source, mute); }
    void ReleaseFocusMute() { SetMuteAll(false); }

    static const Kit::SourceGroups& Groups();

    /// The six sources, by the names of the cues' `source`.
    inline static const std::string bg_adudio = "music", bg_audioBonus = "bonusMusic", audioPlayer_wl = "wl",
                                    audioPlayer_Bonus = "bonus", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";
};

} // namespace Platform::Games::SL_QUZA
