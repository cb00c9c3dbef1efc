#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_QUZA {

using Kit::LineSlot::AudioController;

/// The embers' six sources, by the names of the cues' `source`: the base music and the bonus music, the win-line and
/// effect sounds, the bonus sounds, the button clicks and the spin button.
struct Sources {
    inline static const std::string bg_adudio = "music", bg_audioBonus = "bonusMusic", audioPlayer_wl = "wl",
                                    audioPlayer_Bonus = "bonus", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";
};

/// The embers' sound. Each sound cuts off the one before it on its source. Its `PlayWLAudio` plays "win", "bonusStart",
/// "lose", "fireBlast", "fireWhoose", "megaWin", "spinStop" or "bonusSpin" on the win-line source, and the win for any
/// other key. The settings mute by the cabinet's groups, and a loss of focus mutes all six until it is released, when
/// each takes back the state that its switch gave it meanwhile.
Kit::LineSlot::AudioTable EmberSound();

} // namespace Platform::Games::SL_QUZA
