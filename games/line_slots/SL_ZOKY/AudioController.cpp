#include "AudioController.h"

namespace Platform::Games::SL_ZOKY {

// Under the names by which the template's round and the belt ask for them. The interface decides the forced mute,
// from the focus and the sound switch together; a switch turned under it sets its own sources at once.
LineSlot::AudioTable LoungeSound() {
    using enum Cue::Kind;
    using Sound = Sources;
    return {.cues = {{"music", {"music"}, Music, Sound::bg_adudio},
                     {"bonus/music", {"bonus-music"}, Music, Sound::bg_adudio},
                     {"spin", {"spin-loop"}, Loop, Sound::audioPlayer_wl, 0.7f},
                     {"win", {"win"}, Cut, Sound::audioPlayer_wl},
                     {"lose", {"lose"}, Cut, Sound::audioPlayer_wl},
                     {"spinStop", {"stop"}, Cut, Sound::audioPlayer_wl},
                     {"button", {"click"}, Cut, Sound::audioPlayer_button},
                     {"spinButton", {"spin"}, Cut, Sound::audioSpin_button},
                     {"bonus/win", {"fanfare"}, Cut, Sound::audioPlayer_Bonus},
                     {"bonus/lose", {"lose"}, Cut, Sound::audioPlayer_Bonus}},
            .mutesWithoutFocus = false,
            .mutesEachSource = true};
}

} // namespace Platform::Games::SL_ZOKY
