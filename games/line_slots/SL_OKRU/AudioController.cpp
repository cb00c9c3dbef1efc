#include "AudioController.h"

namespace Platform::Games::SL_OKRU {

// By the kinds of the win and line source, in the order of the clip list: the turning reels, a win, a loss, a stop,
// the big and mega win, and a drawn line.
// The interface joins the window's focus to the host's message, so the sound has no focus handling of its own. A
// switch turned while the game is silenced sets only its own sounds, heard at once, and the return gives every sound
// back what it had when the silence began.
LineSlot::AudioTable RallySound() {
    using enum Cue::Kind;
    using Sound = Sources;
    const auto cut = [](std::string name, std::string clip, const std::string& source, float volume = 1) {
        return Cue{
            .name = std::move(name), .clips = {std::move(clip)}, .kind = Cut, .source = source, .volume = volume};
    };
    return {.cues = {cut("spin", "reel-roll", Sound::audioPlayer_wl, 0.7f),
                     cut("win", "win", Sound::audioPlayer_wl),
                     cut("lose", "lose", Sound::audioPlayer_wl),
                     cut("spinStop", "stop", Sound::audioPlayer_wl),
                     cut("megaWin", "big-win", Sound::audioPlayer_wl),
                     cut("winline", "reveal", Sound::audioPlayer_wl),
                     cut("button", "click", Sound::audioPlayer_button),
                     cut("spinButton", "spin", Sound::audioSpin_button),
                     {.name = "music", .clips = {"music"}, .kind = Music, .source = Sound::bg_adudio}},
            .mutesWithoutFocus = false,
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true};
}

} // namespace Platform::Games::SL_OKRU
