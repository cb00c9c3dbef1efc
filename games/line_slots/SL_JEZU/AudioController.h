#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_JEZU {

/// The jet set's sound: six sources, each with its own clip, so that a win never cuts off the reels or a click.
/// Music on "music", buttons on "button", the spin button on "spinButton", the running reels on "wl" (where the
/// line-slot round stops them), the win on "win" and the five-of-a-kind and big win on "bonus".
class AudioController : public Kit::LineSlot::AudioController {
public:
    AudioController();

    void PlayWinAudio() { Play("win"); }
    /// The five-of-a-kind and big-win fanfare.
    void PlayMegaWinAudio() { Play("megaWin"); }
    void PlaySpinClickedAudio() { PlaySpinButtonAudio(); }
    /// Starts the running-reel loop, or stops it.
    void PlaySpinAudio(bool playing);

    /// The six sources, by the names of the cues' `source`.
    inline static const std::string m_BG_Audio = "music", m_Click_Audio = "button", m_Win_Audio = "win",
                                    m_Bonus_Audio = "bonus", m_Spin_Audio = "wl", m_Spin_Clicked_Audio = "spinButton";
};

} // namespace Platform::Games::SL_JEZU
