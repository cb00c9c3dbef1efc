#include "AudioController.h"

namespace Platform::Games::SL_QOZU {
namespace {

using Sound = AudioController;

const auto info =
    Engine::Reflect<AudioController>("Platform.Games.SL_QOZU", "AudioController")
        .Method("playBgAudio", &AudioController::playBgAudio)
        .Method("StopBgAudio", &AudioController::StopBgAudio)
        .Method("StopButtonAudio", &AudioController::StopButtonAudio)
        .Method("PlaySpinBonusAudio", &AudioController::PlaySpinBonusAudio)
        .Method("StopApinBonusAudio", &AudioController::StopApinBonusAudio)
        .Method("ToggleMute",
                static_cast<void (AudioController::*)(float, std::string_view)>(&AudioController::ToggleMute));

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

AudioController::AudioController() : Kit::LineSlot::AudioController(ReefCues()) {
    // Each source keeps a level of its own, so the music's is the music source's alone.
    SetMusicVolume(1);
    SetSourceVolume(bg_adudio, musicLevel);
}

void AudioController::playBgAudio(std::string_view type) {
    if (type == "normal") Play("music");
    else if (type == "bonus") Play("bonus/music");
}

void AudioController::PlaySpinBonusAudio(std::string_view type) {
    if (type == "spin") Play("spin");
    else if (type == "bonus") Play("chestOpen");
}

void AudioController::PlayButtonAudio(std::string_view type) { Play(type == "spin" ? "spinButton" : "button"); }

void AudioController::ToggleMute(float level, std::string_view type) {
    SetMuteAll(false);
    if (type != "all") return LevelSources(type, level, mutesBelow);
    for (const std::string& source : {audioPlayer_wl, bg_adudio, audioPlayer_button}) SetSourceVolume(source, level);
}

} // namespace Platform::Games::SL_QOZU
