#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_JEZU {

using Kit::LineSlot::AudioController;

/// The jet set's six sources, by the names of the cues' `source`, each with its own clip, so that a win never cuts off
/// the reels or a click: the music, the buttons, the spin button, the running reels (where the line-slot round stops
/// them), the win, and the five-of-a-kind and big win.
struct Sources {
    inline static const std::string m_BG_Audio = "music", m_Click_Audio = "button", m_Win_Audio = "win",
                                    m_Bonus_Audio = "bonus", m_Spin_Audio = "wl", m_Spin_Clicked_Audio = "spinButton";
};

/// The jet set's sound: "win", the fanfare "megaWin" of a five-of-a-kind or a big win, and the gamble's "cardTurn";
/// the calls "PlayWinAudio", "PlayMegaWinAudio" and "PlaySpinClickedAudio" of `PlayKey` play the win, the fanfare and
/// the spin button.
Kit::LineSlot::AudioTable JetsetSound();

} // namespace Platform::Games::SL_JEZU
