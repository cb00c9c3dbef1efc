#include "kit/slot_controller/AudioController.h"

#include "kit/audio/GameAudio.h"

namespace Kit::Controller {

void AudioController::Awake() {
    // Each entry's level is its own. The player's mute is the sound switch, under which every entry still starts,
    // unheard; the channels' mutes are the sources' own.
    const bool ends = options.userMuteEndsForcedMute;
    audio = GetNode().Add<GameAudio>(Kit::AudioOptions{.musicVolume = 1,
                                                       .settingsLiftMute = ends,
                                                       .eachReportSetsMute = options.eachReportSetsMute,
                                                       .muteRestoresSwitches = !ends,
                                                       .mutesEachSource = options.channelsHeardUnderMute,
                                                       .muteRestoresSourceMutes = options.muteRestoresChannels,
                                                       .startsMusic = false});
    // The forced mute gives back the mutes of the sources that it found, so every listed key has its source from the
    // start.
    if (options.muteRestoresChannels)
        for (const AudioEntry& entry : options.entries)
            if (sources.insert(entry.type).second) audio->Source(entry.type);
}

void AudioController::Play(const std::string& key) {
    if (!audio->HasClip(key)) return;
    const AudioEntry* listed = Entry(key);
    const AudioEntry entry = listed ? *listed : AudioEntry{key};
    for (const AudioEntry& other : options.entries)
        if (!entry.group.empty() && other.group == entry.group) Stop(other.type);

    // The listed keys take their channel's mute from the channel's switch; a start is no choice of the player's.
    if (sources.insert(key).second && !listed && IsSilenced(key)) audio->SetSourceMuted(key, true);
    audio->Source(key).pitch = entry.pitch;
    // From its beginning, also when it is playing.
    audio->Play(Cue{.name = key,
                    .clips = {key},
                    .kind = entry.loop ? Cue::Kind::Loop : Cue::Kind::Cut,
                    .source = key,
                    .volume = entry.volume,
                    .startsSwitchedOff = true});
}

const AudioEntry* AudioController::Entry(const std::string& key) const {
    const auto listed = std::ranges::find(options.entries, key, &AudioEntry::type);
    return listed == options.entries.end() ? nullptr : &*listed;
}

bool AudioController::IsChannelOf(const std::string& key) const {
    const AudioEntry* entry = Entry(key);
    return mutedChannels.contains(entry ? entry->channel : std::string());
}

void AudioController::SetChannelMute(const std::string& channel, bool mute) {
    if (mute) mutedChannels.insert(channel);
    else mutedChannels.erase(channel);
    ApplyMutes();
}

void AudioController::ApplyMutes() {
    std::set<std::string> keys = sources;
    for (const AudioEntry& entry : options.entries) keys.insert(entry.type);
    for (const std::string& key : keys) audio->SetSourceMuted(key, IsSilenced(key));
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
    if (!options.channelsHeardUnderMute) return audio->SetSfxEnabled(!mute);
    userMuted = mute;
    ApplyMutes();
}

void AudioController::SetMuteAll(bool forceMute) { audio->SetMuteAll(forceMute); }
bool AudioController::IsMuted() const { return audio->IsForceMuted() || IsUserMuted(); }
bool AudioController::IsUserMuted() const { return options.channelsHeardUnderMute ? userMuted : !audio->SfxEnabled(); }

} // namespace Kit::Controller
