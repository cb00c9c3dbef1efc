#include "AudioController.h"

namespace Platform::Games::SL_JEZU {

Kit::LineSlot::AudioTable JetsetSound() {
    using enum Kit::Cue::Kind;
    using Sound = Sources;
    // The reels' loop, the click and the spin button's sound are the template's cues, on the sources named below.
    return {.cues = {{"music", {"music"}, Music, Sound::m_BG_Audio},
                     {"win", {"win"}, Cut, Sound::m_Win_Audio},
                     {"megaWin", {"fanfare"}, Cut, Sound::m_Bonus_Audio},
                     // The card turning in the gamble.
                     {"cardTurn", {"card-turn"}, Cut, Sound::m_Win_Audio}},
            .calls = {{"PlayWinAudio", {.otherwise = "win"}},
                      // The five-of-a-kind and big-win fanfare.
                      {"PlayMegaWinAudio", {.otherwise = "megaWin"}},
                      {"PlaySpinClickedAudio", {.otherwise = "spinButton"}}},
            // Each of the window's focus and pause reports switches the sound by its own value.
            .eachReportSetsMute = true,
            .mutesEachSource = true,
            .muteRestoresSourceMutes = true,
            // Its sounds start only while the window is in front: the host's focus message leaves them starting.
            .startsNothingAway = true};
}

} // namespace Platform::Games::SL_JEZU
