#include "kit/slot_controller/AudioController.h"

#include "kit/audio/GameAudio.h"

namespace Kit::Controller {

void AudioController::Awake() {
    // Each entry's level is its own; the mutes are this component's, the window's focus among them.
    audio =
        GetNode().Add<GameAudio>(Kit::AudioOptions{.musicVolume = 1, .mutesWithoutFocus = false, .startsMusic = false});
}

void AudioController::Play(const std::string& key) {
    if (!audio->HasClip(key)) return;
    const AudioEntry* listed = Entry(key);
    const AudioEntry entry = listed ? *listed : AudioEntry{key};
    for (const AudioEntry& other : options.entries)
        if (!entry.group.empty() && other.group == entry.group) Stop(other.type);

    sources.insert(key);
    audio->Source(key).pitch = entry.pitch;
    audio->SetSourceMuted(key, IsSilenced(key));
    // From its beginning, also when it is playing.
    audio->Play(Cue{.name = key,
                    .clips = {key},
                    .kind = entry.loop ? Cue::Kind::Loop : Cue::Kind::Cut,
                    .source = key,
                    .volume = entry.volume});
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
    for (const std::string& key : sources) audio->SetSourceMuted(key, IsSilenced(key));
}

bool AudioController::IsPlaying(const std::string& key) const {
    return sources.contains(key) && audio->Source(key).IsPlaying();
}

void AudioController::Stop(const std::string& key) {
    if (IsPlaying(key)) audio->StopSource(key);
}

void AudioController::FadeOut(const std::string& key, float seconds) {
    if (IsPlaying(key)) audio->FadeOutSource(key, seconds, TimeBase::Game);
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
    for (const std::string& key : sources) audio->SetSourceMuted(key, IsSilenced(key));
}

} // namespace Kit::Controller
