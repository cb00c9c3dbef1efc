/*
 * Builds the slot's sound table: cues that tie a name to a clip, a kind and a source, and one
 * call, `PlayWLAudio`, that picks a cue by its key.
 */
#include "AudioController.h"

namespace Platform::Games::SL_QUZA {

Kit::LineSlot::AudioTable EmberSound() {
    using enum Kit::Cue::Kind;
    using Sound = Sources;
    Kit::LineSlot::CueKeys wl{.otherwise = "win"};
    // Key and cue share one name, so a key added here needs a cue of that name below. "button" is
    // not among them, so as a key of this call it gives "win".
    for (const char* key : {"win", "bonusStart", "lose", "fireBlast", "fireWhoose", "megaWin", "spinStop", "bonusSpin"})
        wl.cues.emplace_back(key, key);
    // The clip may be named differently from its cue: "fireWhoose" plays "whoosh".
    return {.cues = {{"music", {"music"}, Music, Sound::bg_adudio},
                     {"win", {"win"}, Cut, Sound::audioPlayer_wl},
                     {"bonusStart", {"fanfare"}, Cut, Sound::audioPlayer_wl},
                     {"lose", {"lose"}, Cut, Sound::audioPlayer_wl},
                     {"fireBlast", {"explosion"}, Cut, Sound::audioPlayer_wl},
                     {"fireWhoose", {"whoosh"}, Cut, Sound::audioPlayer_wl},
                     {"megaWin", {"big-win"}, Cut, Sound::audioPlayer_wl},
                     {"spinStop", {"stop"}, Cut, Sound::audioPlayer_wl},
                     {"bonusSpin", {"roll"}, Cut, Sound::audioPlayer_wl},
                     {"button", {"click"}, Cut, Sound::audioPlayer_button},
                     {"spinButton", {"spin"}, Cut, Sound::audioSpin_button}},
            .calls = {{"PlayWLAudio", std::move(wl)}},
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true};
}

} // namespace Platform::Games::SL_QUZA
