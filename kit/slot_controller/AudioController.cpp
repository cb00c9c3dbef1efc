#include "kit/slot_controller/AudioController.h"

namespace Kit::Controller {

void AudioController::Play(const std::string& key) {
    const AudioClip clip = Assets::FindClip(key);
    if (!clip) return;
    const auto listed = std::ranges::find(options.entries, key, &AudioEntry::type);
    const AudioEntry entry = listed == options.entries.end() ? AudioEntry{key} : *listed;
    for (const AudioEntry& other : options.entries)
        if (!entry.group.empty() && other.group == entry.group) Stop(other.type);

    Ref<AudioSource>& source = sources[key];
    if (!source) source = GetNode().Add<AudioSource>();
    Tweens::Kill(source);
    source->loop = entry.loop;
    source->volume = entry.volume;
    source->pitch = entry.pitch;
    source->mute = muted;
    source->Play(clip);
}

bool AudioController::IsPlaying(const std::string& key) const {
    return sources.contains(key) && sources.at(key)->IsPlaying();
}

void AudioController::Stop(const std::string& key) {
    if (IsPlaying(key)) sources.at(key)->Stop();
}

void AudioController::FadeOut(const std::string& key, float seconds) {
    if (!IsPlaying(key)) return;
    const Ref<AudioSource> source = sources.at(key);
    Tweens::Kill(source);
    Tweens::To(source, source->volume, 0.0f, seconds).OnComplete([source] { source->Stop(); });
}

void AudioController::SetUserMute(bool mute) {
    userMuted = mute;
    if (options.userMuteEndsForcedMute) isForceMuted = false;
    if (!isForceMuted) Mute(mute);
}

void AudioController::SetMuteAll(bool forceMute) {
    if (std::exchange(isForceMuted, forceMute) == forceMute) return;
    if (forceMute) preFocusUserMuted = userMuted;
    Mute(forceMute || preFocusUserMuted);
}

void AudioController::Mute(bool mute) {
    muted = mute;
    for (const auto& [key, source] : sources) source->mute = mute;
}

} // namespace Kit::Controller
