#include "kit/row_slot/AudioController.h"

namespace Kit::Row {

void AudioController::Awake() {
    Node& node = GetNode();
    bg_adudio = node.Add<AudioSource>();
    audioPlayer_wl = node.Add<AudioSource>();
    audioPlayer_button = node.Add<AudioSource>();
    audioSpin_button = node.Add<AudioSource>();
}

void AudioController::Start() {
    if (const AudioClip music = Assets::FindClip(options.music)) {
        bg_adudio->loop = true;
        bg_adudio->volume = options.musicVolume;
        bg_adudio->Play(music);
    }
    audioPlayer_button->clip = Assets::FindClip(options.buttonClip);
    audioSpin_button->clip = Assets::FindClip(options.spinButtonClip);
}

void AudioController::Click(const Ref<AudioSource>& source) {
    if (source->clip) source->Play();
}

void AudioController::PlayWLAudio(const std::string& type) {
    const bool listed = std::ranges::find(options.effects, type) != options.effects.end();
    const std::string& name = listed || options.effects.empty() ? type : options.effects.front();
    StopWLAaudio();
    const AudioClip clip = Assets::FindClip(name);
    if (!clip) return;
    audioPlayer_wl->loop = std::ranges::find(options.looping, name) != options.looping.end();
    audioPlayer_wl->Play(clip);
    playingEffect = name;
}

void AudioController::StopWLAaudio() {
    audioPlayer_wl->Stop();
    audioPlayer_wl->loop = false;
    playingEffect.clear();
}

std::string AudioController::PlayingEffect() const { return audioPlayer_wl->IsPlaying() ? playingEffect : ""; }

void AudioController::SetSourceMute(const Ref<AudioSource>& source, bool mute) {
    if (!source) return;
    // Under a forced mute a choice is kept for the return of focus; the source stays silent till then.
    if (options.focus == FocusRule::StoredStates && isForceMuted) preFocusMuteState[source.Get()] = mute;
    else source->mute = mute;
}

std::vector<Ref<AudioSource>> AudioController::Group(const std::string& type) const {
    if (type == "bg") return {bg_adudio};
    if (type == "button") return {audioPlayer_button, audioSpin_button};
    if (type == "wl") return {audioPlayer_wl};
    if (type == "sounds" && options.hasSoundsGroup) return {audioPlayer_wl, audioPlayer_button, audioSpin_button};
    if (type == "all") return {audioPlayer_wl, bg_adudio, audioPlayer_button, audioSpin_button};
    return {};
}

void AudioController::ToggleMute(bool toggle, const std::string& type) {
    for (const Ref<AudioSource>& source : Group(type)) SetSourceMute(source, toggle);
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
    for (const Ref<AudioSource>& source : {audioPlayer_wl, bg_adudio, audioPlayer_button, audioSpin_button}) {
        if (!source) continue;
        if (forceMute) {
            preFocusMuteState[source.Get()] = source->mute;
            source->mute = true;
        } else if (const auto stored = preFocusMuteState.find(source.Get()); stored != preFocusMuteState.end()) {
            source->mute = stored->second;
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
