#include "AudioController.h"

namespace Platform::Games::SL_QUZA {
namespace {

std::vector<Kit::Cue> EmberCues() {
    using enum Kit::Cue::Kind;
    using Sound = AudioController;
    return {{"music", {"music"}, Music, Sound::bg_adudio},
            {"win", {"win"}, Cut, Sound::audioPlayer_wl},
            {"bonusStart", {"fanfare"}, Cut, Sound::audioPlayer_wl},
            {"lose", {"lose"}, Cut, Sound::audioPlayer_wl},
            {"fireBlast", {"explosion"}, Cut, Sound::audioPlayer_wl},
            {"fireWhoose", {"whoosh"}, Cut, Sound::audioPlayer_wl},
            {"megaWin", {"big-win"}, Cut, Sound::audioPlayer_wl},
            {"spinStop", {"stop"}, Cut, Sound::audioPlayer_wl},
            {"bonusSpin", {"roll"}, Cut, Sound::audioPlayer_wl},
            {"button", {"click"}, Cut, Sound::audioPlayer_button},
            {"spinButton", {"spin"}, Cut, Sound::audioSpin_button}};
}

constexpr std::array<std::string_view, 8> wlKeys = {"win",        "bonusStart", "lose",     "fireBlast",
                                                    "fireWhoose", "megaWin",    "spinStop", "bonusSpin"};

} // namespace

AudioController::AudioController() : Kit::LineSlot::AudioController(EmberCues()) {}

void AudioController::PlayWLAudio(std::string_view key) {
    Play(std::ranges::find(wlKeys, key) != wlKeys.end() ? key : "win");
}

} // namespace Platform::Games::SL_QUZA
