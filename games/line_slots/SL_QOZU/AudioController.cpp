#include "AudioController.h"

namespace Platform::Games::SL_QOZU {
namespace {

/// What a host's tools ask the reef's sound for by name.
const auto info =
    Engine::Reflect<AudioController>("Platform.Games.SL_QOZU", "AudioController")
        .Method(
            "playBgAudio", +[](AudioController& sound, std::string_view type) { sound.PlayKey("playBgAudio", type); })
        .Method(
            "StopBgAudio", +[](AudioController& sound) { sound.StopKeys("playBgAudio"); })
        .Method(
            "StopButtonAudio", +[](AudioController& sound) { sound.StopKeys("PlayButtonAudio"); })
        .Method(
            "PlaySpinBonusAudio",
            +[](AudioController& sound, std::string_view type) { sound.PlayKey("PlaySpinBonusAudio", type); })
        .Method(
            "StopApinBonusAudio", +[](AudioController& sound) { sound.StopKeys("PlaySpinBonusAudio"); })
        .Method("ToggleMute", &ToggleMute);

} // namespace

// The line-slot round asks for "spin", "button" and "spinButton" by these names; the reef plays them on its own
// sources. The round's win and stop sounds are not the reef's.
LineSlot::AudioTable ReefSound() {
    using enum Cue::Kind;
    using Sound = Sources;
    return {.cues = {{"music", {"music"}, Music, Sound::bg_adudio},
                     {"bonus/music", {"bonus-music"}, Music, Sound::bg_adudio},
                     {"win", {"win"}, Cut, Sound::audioPlayer_wl},
                     {"bonuswin", {"fanfare"}, Cut, Sound::audioPlayer_wl},
                     {"bonuslose", {"lose"}, Cut, Sound::audioPlayer_wl},
                     {"spinButton", {"spin"}, Cut, Sound::audioPlayer_button},
                     {"button", {"click"}, Cut, Sound::audioPlayer_button},
                     {"spin", {"spin-loop"}, Loop, Sound::audioPlayer_Spin, 0.7f},
                     {"chestOpen", {"reveal"}, Cut, Sound::audioPlayer_Spin}},
            .calls = {{"playBgAudio",
                       {.cues = {{"normal", "music"}, {"bonus", "bonus/music"}},
                        .source = Sound::bg_adudio,
                        .replaysOtherwise = true}},
                      {"PlaySpinBonusAudio",
                       {.cues = {{"spin", "spin"}, {"bonus", "chestOpen"}},
                        .source = Sound::audioPlayer_Spin,
                        .replaysOtherwise = true}},
                      {"PlayButtonAudio",
                       {.cues = {{"spin", "spinButton"}}, .otherwise = "button", .source = Sound::audioPlayer_button}}},
            // Each source keeps a level of its own, so the music's is the music source's alone.
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .musicVolume = 1,
            .sourceLevels = {{Sound::bg_adudio, musicLevel}}};
}

void ToggleMute(AudioController& sound, float level, std::string_view type) {
    sound.SetMuteAll(false);
    if (type != "all") return sound.LevelSources(type, level, mutesBelow);
    for (const std::string& source : {Sources::audioPlayer_wl, Sources::bg_adudio, Sources::audioPlayer_button})
        sound.SetSourceVolume(source, level);
}

} // namespace Platform::Games::SL_QOZU
