#include "kit/slot_controller/AudioController.h"

namespace Kit::Controller {

void AudioController::Play(const std::string& key) {
    const AudioClip clip = Assets::FindClip(key);
    if (!clip) return;
    const AudioEntry* listed = Entry(key);
    const AudioEntry entry = listed ? *listed : AudioEntry{key};
    for (const AudioEntry& other : options.entries)
        if (!entry.group.empty() && other.group == entry.group) Stop(other.type);

    Ref<AudioSource>& source = sources[key];
    if (!source) source = GetNode().Add<AudioSource>();
    Tweens::Kill(source);
    source->loop = entry.loop;
    source->volume = entry.volume;
    source->pitch = entry.pitch;
    source->mute = IsSilenced(key);
    source->Play(clip);
}

const AudioEntry* AudioController::Entry(const std::string& key) const {
    const auto listed = std::ranges::find(options.entries, key, &AudioEntry::type);
    return listed == options.entries.end() ? nullptr : &*listed;
}

bool AudioController::IsSilenced(const std::string& key) const {
    const AudioEntry* entry = Entry(key);
    return muted || mutedChannels.contains(entry ? entry->channel : std::string());
}

void AudioController::SetChannelMute(const std::string& channel, bool mute) {
    if (mute) mutedChannels.insert(channel);
    else mutedChannels.erase(channel);
    for (const auto& [key, source] : sources) source->mute = IsSilenced(key);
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
    // A choice made under the mute is dropped with it.
    else if (!options.userMuteEndsForcedMute) userMuted = preFocusUserMuted;
    Mute(forceMute || preFocusUserMuted);
}

void AudioController::Mute(bool mute) {
    muted = mute;
    for (const auto& [key, source] : sources) source->mute = IsSilenced(key);
}

} // namespace Kit::Controller
