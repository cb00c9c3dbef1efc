#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_QUZA {

/// The embers' sound on six sources: the base music and the bonus music, the win-line and effect sounds, the bonus
/// sounds, the button clicks and the spin button. Each sound cuts off the one before it on its source. The settings
/// mute by the cabinet's groups, and a loss of focus mutes all six until it is released, when each takes back its own
/// state.
class AudioController : public Kit::LineSlot::AudioController {
public:
    AudioController();

    /// "win", "bonusStart", "lose", "fireBlast", "fireWhoose", "megaWin", "spinStop" or "bonusSpin", on the win-line
    /// source; any other key plays the win.
    void PlayWLAudio(std::string_view key);
    /// Ends the mute of a lost focus: each source takes back the state that its switch gave it meanwhile.
    void ReleaseFocusMute() { SetMuteAll(false); }

    /// The six sources, by the names of the cues' `source`.
    inline static const std::string bg_adudio = "music", bg_audioBonus = "bonusMusic", audioPlayer_wl = "wl",
                                    audioPlayer_Bonus = "bonus", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";
};

} // namespace Platform::Games::SL_QUZA
