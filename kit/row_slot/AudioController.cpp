#include "kit/row_slot/AudioController.h"

#include "kit/audio/GameAudio.h"

namespace Kit::Row {
namespace {

/// The music and the two clicks, each on a source of its own; the effects are made as they are asked for.
Kit::AudioOptions Cues(const AudioOptions& options) {
    using enum Cue::Kind;
    using Sound = AudioController;
    // The sources' own mutes are the focus rule's: the window's focus leaves the rest alone.
    return {.cues = {{"music", {options.music}, Music, Sound::bg_adudio},
                     {"click", {options.buttonClip}, Cut, Sound::audioPlayer_button},
                     {"spinClick", {options.spinButtonClip}, Cut, Sound::audioSpin_button}},
            .musicVolume = options.musicVolume,
            .mutesWithoutFocus = false};
}

} // namespace

void AudioController::Awake() {
    audio = GetNode().Add<GameAudio>(Cues(options));
    for (const std::string& source : {bg_adudio, audioPlayer_wl, audioPlayer_button, audioSpin_button})
        audio->Source(source);
}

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
void AudioController::SetMuted(const std::string& source, bool mute) { audio->SetSourceMuted(source, mute); }

std::string AudioController::PlayingEffect() const {
    const AudioSource& effects = audio->Source(audioPlayer_wl);
    return effects.IsPlaying() && effects.clip ? std::string(effects.clip.Name()) : "";
}

void AudioController::SetSourceMute(const std::string& source, bool mute) {
    // Under a forced mute a choice is kept for the return of focus; the source stays silent till then.
    if (options.focus == FocusRule::StoredStates && isForceMuted) preFocusMuteState[source] = mute;
    else SetMuted(source, mute);
}

std::vector<std::string> AudioController::Group(const std::string& type) const {
    if (type == "bg") return {bg_adudio};
    if (type == "button") return {audioPlayer_button, audioSpin_button};
    if (type == "wl") return {audioPlayer_wl};
    if (type == "sounds" && options.hasSoundsGroup) return {audioPlayer_wl, audioPlayer_button, audioSpin_button};
    if (type == "all") return {audioPlayer_wl, bg_adudio, audioPlayer_button, audioSpin_button};
    return {};
}

void AudioController::ToggleMute(bool toggle, const std::string& type) {
    for (const std::string& source : Group(type)) SetSourceMute(source, toggle);
}

void AudioController::CheckFocusFunction(bool focus, bool isMute, bool isBgMute) {
    if (isForceMuted == !focus) return;
    isForceMuted = !focus;
    if (!focus) {
        ToggleMute(true, "all");
        return;
    }
    ToggleMute(isMute, "sounds");
    ToggleMute(isBgMute, "bg");
}

void AudioController::SetMuteAll(bool forceMute) {
    if (forceMute == isForceMuted) return;
    isForceMuted = forceMute;
    for (const std::string& source : Group("all")) {
        if (forceMute) {
            preFocusMuteState[source] = IsMuted(source);
            SetMuted(source, true);
        } else if (const auto stored = preFocusMuteState.find(source); stored != preFocusMuteState.end()) {
            SetMuted(source, stored->second);
        }
    }
}

void AudioController::OnApplicationFocus(bool focused) {
    if (options.focus == FocusRule::StoredStates) SetMuteAll(!focused || Application::IsPaused());
}

void AudioController::OnApplicationPause(bool paused) {
    if (options.focus == FocusRule::StoredStates) SetMuteAll(paused || !Application::HasFocus());
}

} // namespace Kit::Row
