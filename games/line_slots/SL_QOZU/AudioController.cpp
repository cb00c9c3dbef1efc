#include "AudioController.h"

namespace Platform::Games::SL_QOZU {
namespace {

using Sound = AudioController;

// The line-slot round asks for "spin", "button" and "spinButton" by these names; the reef plays them on its own
// sources. The round's win and stop sounds are not the reef's.
std::vector<Kit::Cue> ReefCues() {
    using enum Kit::Cue::Kind;
    return {{"music", {"music"}, Music, Sound::bg_adudio},
            {"bonus/music", {"bonus-music"}, Music, Sound::bg_adudio},
            {"win", {"win"}, Cut, Sound::audioPlayer_wl},
            {"bonuswin", {"fanfare"}, Cut, Sound::audioPlayer_wl},
            {"bonuslose", {"lose"}, Cut, Sound::audioPlayer_wl},
            {"spinButton", {"spin"}, Cut, Sound::audioPlayer_button},
            {"button", {"click"}, Cut, Sound::audioPlayer_button},
            {"spin", {"spin-loop"}, Loop, Sound::audioPlayer_Spin, 0.7f},
            {"chestOpen", {"reveal"}, Cut, Sound::audioPlayer_Spin}};
}

} // namespace

AudioController::AudioController() : Kit::LineSlot::AudioController(ReefCues(), true) {}

void AudioController::playBgAudio(std::string_view type) {
    if (type == "normal") Play("music");
    else if (type == "bonus") Play("bonus/music");
}

void AudioController::PlaySpinBonusAudio(std::string_view type) {
    if (type == "spin") Play("spin");
    else if (type == "bonus") Play("chestOpen");
}

void AudioController::PlayButtonAudio(std::string_view type) { Play(type == "spin" ? "spinButton" : "button"); }

void AudioController::SetGroupMuted(std::string_view type, bool muted) {
    if (type == "bg") return SetSourceMuted(bg_adudio, muted);
    if (type == "wl") return SetSourceMuted(audioPlayer_wl, muted);
    SetSourceMuted(audioPlayer_button, muted);
    SetSourceMuted(audioPlayer_Spin, muted);
}

// The sound slider sets "button" and then "wl" to one level, so the effects share one.
void AudioController::ToggleMute(float level, std::string_view type) {
    SetMuteAll(false);
    if (type == "all") {
        SetMusicVolume(level);
        return SetSfxVolume(level);
    }
    if (type != "bg" && type != "button" && type != "wl") return;
    const bool muted = level < mutesBelow;
    SetGroupMuted(type, muted);
    if (muted) return;
    if (type == "bg") SetMusicVolume(level);
    else SetSfxVolume(level);
}

} // namespace Platform::Games::SL_QOZU
