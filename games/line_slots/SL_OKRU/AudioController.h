#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_OKRU {

using namespace Kit;
using LineSlot::AudioController;

/// The rally's four sources: the music (`bg_adudio`), the win and line sounds (`audioPlayer_wl`), the buttons
/// (`audioPlayer_button`) and the spin button (`audioSpin_button`).
struct Sources {
    inline static const std::string bg_adudio = "music", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";
};

/// The rally's sound. A win or line sound cuts off the one before it and plays once: "spin", "win", "lose",
/// "spinStop", "megaWin" or "winline". The music switch mutes the music, the sound switch the three others; a focus
/// change is the interface's (see Scene.cpp).
LineSlot::AudioTable RallySound();

} // namespace Platform::Games::SL_OKRU
