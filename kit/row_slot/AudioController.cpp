/*
 * Plays the game's music, effects and button clicks on named sources of one `GameAudio`, and mutes
 * them by group. `Awake` adds that component with the cues for music and clicks, so it has to run
 * before any other method is used. Effects have no fixed cue: `PlayWLAudio` builds one for each
 * call.
 */
#include "kit/row_slot/AudioController.h"

#include "kit/audio/GameAudio.h"

namespace Kit::Row {
namespace {

/// The music and the two clicks, each on a source of its own; the effects are made as they are asked for.
Kit::AudioOptions Cues(const AudioOptions& options) {
    using enum Cue::Kind;
    using Sound = AudioController;
    return {.cues = {{"music", {options.music}, Music, Sound::bg_adudio},
                     {"click", {options.buttonClip}, Cut, Sound::audioPlayer_button},
                     {"spinClick", {options.spinButtonClip}, Cut, Sound::audioSpin_button}},
            .musicVolume = options.musicVolume,
            .settingsLiftMute = options.switchesLiftMute,
            .mutesWithoutFocus = options.focus == FocusRule::FollowedBySound,
            .mutesEachSource = true};
}

} // namespace

void AudioController::Awake() {
    audio = GetNode().Add<GameAudio>(Cues(options));
    // No cue above names the effects' source, so it is asked for here along with the others.
    for (const std::string& source : {bg_adudio, audioPlayer_wl, audioPlayer_button, audioSpin_button})
        audio->Source(source);
}

// The name is settled before the loop rule is looked up. With the default lists, "spin" loops,
// while "tryagain" is not listed and plays "bigwin" once. With an empty list the name is played as
// given.
void AudioController::PlayWLAudio(const std::string& type) {
    const bool listed = std::ranges::find(options.effects, type) != options.effects.end();
    const std::string& name = listed || options.effects.empty() ? type : options.effects.front();
    StopWLAaudio();
    const bool loops = std::ranges::find(options.looping, name) != options.looping.end();
    audio->Play(Cue{name, {name}, loops ? Cue::Kind::Loop : Cue::Kind::Cut, audioPlayer_wl});
}

void AudioController::StopWLAaudio() { audio->StopSource(audioPlayer_wl); }
void AudioController::PlayButtonAudio() { audio->Play("click"); }
void AudioController::PlaySpinButtonAudio() { audio->Play("spinClick"); }
void AudioController::StopBgAudio() { audio->StopSource(bg_adudio); }
bool AudioController::IsMuted(const std::string& source) const { return audio->IsSourceMuted(source); }
void AudioController::SetMuteAll(bool forceMute) { audio->SetMuteAll(forceMute); }

std::string AudioController::PlayingEffect() const {
    const AudioSource& effects = audio->Source(audioPlayer_wl);
    return effects.IsPlaying() && effects.clip ? std::string(effects.clip.Name()) : "";
}

// "sounds" is "all" without the music. An unknown name gives an empty list, so `ToggleMute` then
// has nothing to go through.
std::vector<std::string> AudioController::Group(const std::string& type) const {
    if (type == "bg") return {bg_adudio};
    if (type == "button") return {audioPlayer_button, audioSpin_button};
    if (type == "wl") return {audioPlayer_wl};
    if (type == "sounds" && options.hasSoundsGroup) return {audioPlayer_wl, audioPlayer_button, audioSpin_button};
    if (type == "all") return {audioPlayer_wl, bg_adudio, audioPlayer_button, audioSpin_button};
    return {};
}

void AudioController::ToggleMute(bool toggle, const std::string& type) {
    for (const std::string& source : Group(type)) audio->SetSourceMuted(source, toggle);
}

} // namespace Kit::Row
