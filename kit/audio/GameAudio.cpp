#include "kit/audio/GameAudio.h"

namespace Kit {
namespace {

std::string SourceOf(const Cue& cue) {
    static constexpr std::array standard{"effects", "cut", "loop", "music"};
    return cue.source.empty() ? standard.at(std::size_t(cue.kind)) : cue.source;
}

std::string Or(const std::string& chosen, std::string usual) { return chosen.empty() ? std::move(usual) : chosen; }

AudioClip ClipOf(const Cue& cue) {
    if (cue.clips.empty()) return Assets::FindClip(cue.name);
    for (const std::string& name : cue.clips)
        if (AudioClip clip = Assets::FindClip(name)) return clip;
    return {};
}

} // namespace

GameAudio::GameAudio(AudioOptions chosen)
    : options(std::move(chosen)),
      music{Or(options.musicVolumeKey, options.keyPrefix + "audio_music_volume"),
            Or(options.musicEnabledKey, options.keyPrefix + "audio_music_enabled"), options.musicVolume},
      effects{Or(options.sfxVolumeKey, options.keyPrefix + "audio_sfx_volume"),
              Or(options.sfxEnabledKey, options.keyPrefix + "audio_sfx_enabled"), options.sfxVolume} {
    Load(music);
    Load(effects);
}

void GameAudio::Load(Level& level) const {
    if (!options.storesLevels) return;
    level.enabled = Preferences::GetInt(level.enabledKey, 1) != 0;
    level.volume = Clamp01(Preferences::GetFloat(level.volumeKey, level.volume));
}

void GameAudio::Start() {
    if (options.startsMusic) Play("music");
}

Cue GameAudio::Find(std::string_view name) const {
    const auto listed = std::ranges::find(options.cues, name, &Cue::name);
    if (listed != options.cues.end()) return *listed;
    return {.name = std::string(name), .kind = name == "music" ? Cue::Kind::Music : Cue::Kind::Effect};
}

AudioSource& GameAudio::Source(const std::string& name) {
    Channel& channel = channels[name];
    if (!channel.source) {
        channel.source = GetNode().Add<AudioSource>();
        ApplyLevels();
    }
    return *channel.source;
}

void GameAudio::Play(std::string_view name) {
    const Cue cue = Find(name);
    const AudioClip clip = ClipOf(cue);
    const bool isMusic = cue.kind == Cue::Kind::Music;
    if (!clip || (!isMusic && !effects.enabled && cue.followsSwitch) || (isMusic && IsPlaying(name))) return;
    if (!isMusic && isForceMuted && options.startsNothingMuted) return;
    if (cue.kind != Cue::Kind::Loop && !isMusic && IsClipOnCooldown(clip)) return;

    AudioSource& source = Source(SourceOf(cue));
    if (cue.kind == Cue::Kind::Effect) return source.PlayOneShot(clip, cue.volume);
    channels[SourceOf(cue)] = {source, isMusic, cue.volume, cue.followsSwitch};
    ApplyLevels();
    source.loop = cue.kind != Cue::Kind::Cut;
    source.Play(clip);
}

bool GameAudio::HasClip(std::string_view name) const { return bool(ClipOf(Find(name))); }

bool GameAudio::IsClipOnCooldown(const AudioClip& clip) {
    if (options.minClipInterval <= 0) return false;
    const double now = Clock::RealTime();
    const auto last = clipLastPlayed.find(clip.Name());
    if (last != clipLastPlayed.end() && now - last->second < options.minClipInterval) return true;
    clipLastPlayed[std::string(clip.Name())] = now;
    return false;
}

bool GameAudio::IsPlaying(std::string_view name) {
    const Cue cue = Find(name);
    const AudioSource& source = Source(SourceOf(cue));
    return source.IsPlaying() && source.clip && source.clip.Name() == ClipOf(cue).Name();
}

void GameAudio::Stop(std::string_view name) {
    if (IsPlaying(name)) StopSource(SourceOf(Find(name)));
}

void GameAudio::StopSource(const std::string& name) {
    AudioSource& source = Source(name);
    source.Stop();
    source.loop = false;
    source.clip = {};
}

void GameAudio::SetVolume(Level& level, float volume) {
    if (options.settingsLiftMute) SetMuteAll(false);
    level.volume = Clamp01(volume);
    ApplyLevels();
    if (!options.storesLevels) return;
    Preferences::SetFloat(level.volumeKey, level.volume);
    Preferences::Save();
}

void GameAudio::SetSwitch(Level& level, bool on) {
    if (options.settingsLiftMute) SetMuteAll(false);
    level.enabled = on;
    ApplyLevels();
    if (!options.storesLevels) return;
    Preferences::SetInt(level.enabledKey, on ? 1 : 0);
    Preferences::Save();
}

void GameAudio::ApplyLevels() {
    for (const auto& [name, channel] : channels) {
        const Level& level = channel.isMusic ? music : effects;
        if (channel.source)
            channel.source->volume = level.enabled || !channel.followsSwitch ? level.volume * channel.cueVolume : 0;
    }
}

void GameAudio::SetMuteAll(bool forceMute) {
    isForceMuted = forceMute;
    Audio::SetMasterVolume(this, forceMute ? 0 : 1);
}

void GameAudio::OnApplicationFocus(bool focused) {
    if (options.mutesWithoutFocus) SetMuteAll(!focused);
}

void GameAudio::OnApplicationPause(bool paused) {
    if (options.mutesWithoutFocus) SetMuteAll(paused);
}

} // namespace Kit
