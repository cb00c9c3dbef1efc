#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;
using LineSlot::AudioController;

/// The lounge's five sources: the music (the lounge's or the belt's), the reels' and wins' sounds, the clicks, the spin
/// button and the suitcases.
struct Sources {
    inline static const std::string bg_adudio = "music", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton", audioPlayer_Bonus = "bonus";
};

/// The lounge's sound. The switches mute sources by type and leave the suitcases heard; a forced mute covers them all
/// and then leaves each as its switch has it.
LineSlot::AudioTable LoungeSound();

} // namespace Platform::Games::SL_ZOKY
