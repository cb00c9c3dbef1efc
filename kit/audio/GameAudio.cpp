/*
 * Plays cues on named audio sources and works out how loud each source is. A name becomes a `Cue`,
 * its clip and its source; `Play` then refuses it, sends it to a crossfade, or starts it on the
 * named source or one from the pool. Each source has a `Channel` whose factors `Apply` multiplies
 * with the music or effects level, so changes of level, switch and fade meet in one place. A
 * forced mute works by the master volume, by muting each source or by holding channels at 0, as
 * the options choose. Reports of focus and pause lead into that mute or the master volume.
 */
#include "kit/audio/GameAudio.h"

namespace Kit {
namespace {

std::string SourceOf(const Cue& cue) {
    // Indexed by the cue's kind, so the names must stand in the order of `Cue::Kind`; `at` throws
    // for a kind beyond them.
    static constexpr std::array standard{"effects", "cut", "loop", "music"};
    return cue.source.empty() ? standard.at(std::size_t(cue.kind)) : cue.source;
}

/// The source that takes the music of another in turns with it, for a crossfade.
std::string SecondOf(const std::string& source) { return source + " (crossfade)"; }

std::string Or(const std::string& chosen, std::string usual) { return chosen.empty() ? std::move(usual) : chosen; }

AudioClip ClipOf(const Cue& cue) {
    // A cue's own name serves as the clip only when it lists none. Otherwise the first listed clip
    // that is found wins, and an empty clip tells the caller that none was.
    if (cue.clips.empty()) return Assets::FindClip(cue.name);
    for (const std::string& name : cue.clips)
        if (AudioClip clip = Assets::FindClip(name)) return clip;
    return {};
}

} // namespace

// A key left empty is made from the prefix: "game_" gives "game_audio_music_volume". The levels
// are built from `options`, so that member has to be initialised before them.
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
    if (options.keepsSwitches) {
        // A switch that was never stored counts as on. A stored 2 is on too, unless
        // `switchOnOnlyAtOne` is set.
        const int stored = Preferences::GetInt(level.enabledKey, 1);
        level.enabled = options.switchOnOnlyAtOne ? stored == 1 : stored != 0;
    }
    if (options.keepsLevels) level.volume = Clamp01(Preferences::GetFloat(level.volumeKey, level.volume));
}

void GameAudio::Start() {
    if (options.startsMusic) Play("music");
}

// A name that no cue lists still gets one: "music" plays as music, any other name as an effect. A
// loop or a cut must therefore be listed to behave as such.
Cue GameAudio::Find(std::string_view name) const {
    const auto listed = std::ranges::find(options.cues, name, &Cue::name);
    if (listed != options.cues.end()) return *listed;
    return {.name = std::string(name), .kind = name == "music" ? Cue::Kind::Music : Cue::Kind::Effect};
}

// Makes the audio source at the first request. Fades hold references to their `Channel`, so the
// container must keep its elements in place as it grows.
AudioSource& GameAudio::Source(const std::string& name) {
    Channel& channel = channels[name];
    if (!channel.source) {
        channel.source = GetNode().Add<AudioSource>();
        channel.sourceVolume = SourceVolume(name);
        // A mute set before the source was made holds once it is; under a forced mute, one set since it began is
        // heard as set, as it is on a source already made.
        const auto chosen = chosenMutes.find(name);
        const bool chosenMuted = chosen != chosenMutes.end() && chosen->second;
        // With `mutesEachSource`, a source first made during a forced mute starts muted even if
        // the player chose otherwise before the mute; a choice made during it counts instead.
        channel.source->mute =
            options.mutesEachSource && isForceMuted && !chosenUnderMute.contains(name) ? true : chosenMuted;
        ApplyLevels();
    }
    return *channel.source;
}

void GameAudio::Play(std::string_view name) { Play(Find(name)); }

void GameAudio::Play(const Cue& cue) { Play(cue, std::nullopt); }

void GameAudio::PlayMusic(std::string_view name, float crossfade) { Play(Find(name), crossfade); }

void GameAudio::Play(const Cue& cue, std::optional<float> crossfade) {
    const std::string_view name = cue.name;
    const AudioClip clip = ClipOf(cue);
    const bool isMusic = cue.kind == Cue::Kind::Music;
    if (isMusic && options.stopsSilenced && cue.followsSwitch) {
        // Noted before the test for silence, so that `FollowSilence` can start this piece once the
        // music is heard again.
        musicAsked[SourceOf(cue)] = cue.name;
        if (!IsHeard(music)) return;
    }
    // The caller's `crossfade` counts only where the options turn crossfading on: with
    // `musicCrossfade` at 0, `PlayMusic` with 2 seconds starts the piece plainly.
    if (clip && isMusic && options.musicCrossfade > 0)
        return CrossfadeTo(cue, clip, crossfade.value_or(options.musicCrossfade));
    // A cue with `startsSwitchedOff` starts although its switch is off. `Apply` keeps its channel
    // at 0 meanwhile, and turning the switch on makes it heard part way through.
    const bool switchedOff = !isMusic && !IsHeard(effects) && cue.followsSwitch && !cue.startsSwitchedOff;
    if (!clip || switchedOff || (isMusic && IsPlaying(name))) return;
    if (!isMusic && ((isForceMuted && options.startsNothingMuted) || (options.startsNothingAway && IsAway()))) return;
    if (cue.startsOnlyHeard && IsHeldByMute(cue)) return;
    // Comes last of the refusals because it notes the time of a clip that it lets through. Asked
    // earlier, it would let a play that is then refused hold back the next one.
    if (cue.kind != Cue::Kind::Loop && !isMusic && IsClipOnCooldown(clip)) return;

    AudioSource& source = Source(SourceOf(cue));
    const float fade = FadeOf(cue);
    // A plain effect needs no fade or start point of its own, so it shares the named source with
    // others that still sound.
    if (cue.kind == Cue::Kind::Effect && fade <= 0 && cue.startAt <= 0) return source.PlayOneShot(clip, cue.volume);
    // An effect that fades in or starts part way needs a volume and position to itself, which the
    // pool gives it.
    Channel& channel = cue.kind == Cue::Kind::Effect ? Pooled(SourceOf(cue)) : channels[SourceOf(cue)];
    channel.fade.Kill();
    channel.fadingOut = false;
    channel.isMusic = isMusic;
    channel.cueVolume = cue.volume;
    channel.followsSwitch = cue.followsSwitch;
    channel.fadeShare = 1;
    AudioSource& player = *channel.source;
    if (&player != &source) {
        // A pooled source may last have played for another name, so it takes over the mute and
        // pitch of the one it stands in for.
        player.mute = source.mute;
        player.pitch = source.pitch;
    }
    player.loop = cue.kind != Cue::Kind::Cut && cue.kind != Cue::Kind::Effect;
    // The fade and the levels are set before the clip starts, or its first moment would sound at
    // the volume left from the last one.
    if (fade > 0) FadeIn(channel, fade);
    ApplyLevels();
    // A cut or a loop takes its source over: the effects that still sound on it stop with its clip.
    if (cue.kind == Cue::Kind::Cut || cue.kind == Cue::Kind::Loop) player.Stop();
    player.Play(clip, cue.startAt);
}

float GameAudio::FadeOf(const Cue& cue) const {
    // A cue's own `fadeIn` wins even when it is 0, which turns the usual fade off for that cue.
    // Music gets none here; its rise belongs to the crossfade.
    return cue.kind == Cue::Kind::Music ? 0 : cue.fadeIn.value_or(options.fadeIn);
}

// Moves `fadeShare` from `from` to 1 and lets `Apply` work out the volume at each step, so a level
// changed on the way is followed. Callers kill the channel's earlier fade first.
void GameAudio::FadeIn(Channel& channel, float seconds, float from) {
    channel.fadingOut = false;
    channel.fadeShare = from;
    Apply(channel);
    channel.fade = Tweens::Number(this, from, 1, seconds, [this, &channel](double share) {
                       channel.fadeShare = float(share);
                       Apply(channel);
                   }).SetRealTime();
}

void GameAudio::FadeToStop(Channel& channel, float seconds, TimeBase base) {
    channel.fade.Kill();
    const auto stop = [this, &channel] {
        channel.source->Stop();
        // Cleared before `Apply`, which passes over a channel that is fading out and would leave
        // the volume at the fade's end.
        channel.fadingOut = false;
        channel.fadeShare = 1;
        Apply(channel);
    };
    if (seconds <= 0) return stop();
    // From here the tween alone writes the volume, starting at what is heard now: from 0.6, a
    // share of 0.5 gives 0.3. Changes of level are not followed on the way down.
    channel.fadingOut = true;
    const float from = channel.source->volume;
    // A switch turned off on the way silences it at once.
    channel.fade = Tweens::Number(this, 1, 0, seconds,
                                  [this, &channel, from](double share) {
                                      const Level& level = channel.isMusic ? music : effects;
                                      const bool off =
                                          (channel.followsSwitch && !level.enabled) || IsHeldByMute(channel);
                                      channel.source->volume = off ? 0 : from * float(share);
                                  })
                       .SetEase(options.fadeOutEase)
                       .SetRealTime(base == TimeBase::Real)
                       .OnComplete(stop);
}

void GameAudio::FadeOutSource(const std::string& name, float seconds, TimeBase base) {
    // Makes the source if need be, so that the channel below has one to ask.
    Source(name);
    Channel& channel = channels[name];
    if (channel.source->IsPlaying()) FadeToStop(channel, seconds, base);
}

// Catches a loop, cut or piece of music that still sounds, perhaps in the middle of its fade out,
// and brings it back without a restart. False means there was nothing to catch: no clip, an
// effect, a silent source or another clip on it.
bool GameAudio::Resume(std::string_view name) {
    const Cue cue = Find(name);
    const AudioClip clip = ClipOf(cue);
    if (!clip || cue.kind == Cue::Kind::Effect) return false;
    Source(SourceOf(cue));
    Channel& channel = channels[SourceOf(cue)];
    AudioSource& source = *channel.source;
    if (!source.IsPlaying() || !source.clip || source.clip.Name() != clip.Name()) return false;
    // Read before `Apply` writes the full level over it.
    const float now = source.volume;
    source.loop = cue.kind == Cue::Kind::Loop || cue.kind == Cue::Kind::Music;
    channel.fade.Kill();
    channel.fadingOut = false;
    channel.fadeShare = 1;
    Apply(channel);
    // It rises from where the fade had brought it.
    const float level = source.volume;
    // With a full level of 0.8 and 0.2 heard now, the rise starts at a share of 0.25. A full level
    // of 0 is left out, as it cannot be divided by.
    if (const float fade = FadeOf(cue); fade > 0 && level > 0 && now < level) FadeIn(channel, fade, now / level);
    return true;
}

// `musicOnSecond` holds the names whose music is at present on their second source.
GameAudio::Channel& GameAudio::ActiveMusic(const std::string& source) {
    const std::string name = musicOnSecond.contains(source) ? SecondOf(source) : source;
    Source(name);
    return channels[name];
}

// Each source of music has a partner, and every new piece starts on the one that is not current,
// while the current one fades. With `musicFadesOutFirst` the new piece waits for that fade to end;
// otherwise both sound together.
void GameAudio::CrossfadeTo(const Cue& cue, const AudioClip& clip, float seconds) {
    const std::string source = SourceOf(cue);
    Channel& heard = ActiveMusic(source);
    if (heard.source->IsPlaying() && heard.source->clip && heard.source->clip.Name() == clip.Name()) {
        heard.source->loop = true;
        return;
    }
    // A current source that is silent but has a `pendingClip` is waiting for the last piece to
    // fade. Asking for the same clip again must not start its wait anew.
    if (!heard.source->IsPlaying() && !heard.pendingClip.empty()) {
        if (heard.pendingClip == clip.Name()) return;
        // Another piece takes the place of the one that waited.
        heard.fade.Kill();
        heard.pendingClip.clear();
    }
    const bool follows = heard.source->IsPlaying();
    const bool waits = options.musicFadesOutFirst && follows;
    // With 2 seconds and a `musicFadeOutShare` of 0.5, a fade that the next piece waits for takes
    // 1 second; one that overlaps takes the full 2.
    if (follows) FadeToStop(heard, waits ? seconds * options.musicFadeOutShare : seconds);
    // Falling at an even pace, as the next will rise.
    if (waits) heard.fade.SetEase(Ease::Linear);
    // Swaps the two sources: a name found in the set is taken out, one not found is put in.
    // `ActiveMusic` below then gives the other source.
    if (!musicOnSecond.erase(source)) musicOnSecond.insert(source);
    Channel& next = ActiveMusic(source);
    next.fade.Kill();
    next.isMusic = true;
    next.cueVolume = cue.volume;
    next.followsSwitch = cue.followsSwitch;
    // Looked up by the name of the first source, under which callers set it, even when the piece
    // goes to the second.
    next.sourceVolume = SourceVolume(source);
    AudioSource& player = *next.source;
    if (const AudioSource& first = Source(source); &player != &first) {
        player.mute = first.mute;
        player.pitch = first.pitch;
    }
    player.loop = true;
    if (!waits) {
        // A piece that follows none begins at full level with `musicStartsAtOnce`; otherwise it
        // rises as it would after another.
        if (follows || !options.musicStartsAtOnce) {
            FadeIn(next, seconds);
        } else {
            next.fadingOut = false;
            next.fadeShare = 1;
        }
        ApplyLevels();
        player.Play(clip, cue.startAt);
        return;
    }
    next.fadingOut = false;
    next.fadeShare = 0;
    next.pendingClip = clip.Name();
    Apply(next);
    // Waits exactly as long as the old piece falls, then starts the clip at a share of 0 and
    // raises it. The clip and start point are copied, since the cue may be gone by then.
    next.fade = Tweens::Sequence(this)
                    .AppendInterval(seconds * options.musicFadeOutShare)
                    .AppendCallback([this, &next, clip, startAt = cue.startAt] {
                        next.pendingClip.clear();
                        ApplyLevels();
                        next.source->Play(clip, startAt);
                    })
                    .Append(Tweens::Number(this, 0, 1, seconds * options.musicFadeInShare,
                                           [this, &next](double share) {
                                               next.fadeShare = float(share);
                                               Apply(next);
                                           })
                                .SetEase(Ease::Linear))
                    .SetRealTime();
}

// Takes an idle source, else makes one while the pool has room, else takes the one that started
// longest ago and cuts its sound off. With a `poolSize` of 4 a fifth effect replaces the first; a
// size of 0 still allows one.
GameAudio::Channel& GameAudio::Pooled(const std::string& playsFor) {
    Channel* chosen = nullptr;
    for (const auto& pooled : pool)
        if (!pooled->source->IsPlaying()) {
            chosen = pooled.get();
            break;
        }
    if (!chosen && pool.size() < std::size_t(std::max(options.poolSize, 1))) {
        // Held by pointer, so that a running fade's reference to its channel outlives the growth
        // of the pool.
        pool.push_back(std::make_unique<Channel>(Channel{.source = GetNode().Add<AudioSource>()}));
        chosen = pool.back().get();
    }
    if (!chosen)
        chosen = std::ranges::min_element(pool, {}, [](const auto& pooled) { return pooled->startedAt; })->get();
    chosen->playsFor = playsFor;
    chosen->sourceVolume = SourceVolume(playsFor);
    chosen->startedAt = Clock::RealTime();
    return *chosen;
}

bool GameAudio::HasClip(std::string_view name) const { return bool(ClipOf(Find(name))); }

// Also notes the time when it answers false, so ask only when the clip is about to play. With an
// interval of 0.1, plays at 0, 0.05 and 0.12 seconds are let through, refused and let through: a
// refusal does not move the time.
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
    const auto plays = [&cue](const AudioSource& source) {
        return source.IsPlaying() && source.clip && source.clip.Name() == ClipOf(cue).Name();
    };
    const std::string from = SourceOf(cue);
    // Under crossfading only the current source counts, so a piece that is fading away is no
    // longer playing and may be asked for again.
    if (cue.kind == Cue::Kind::Music && options.musicCrossfade > 0) return plays(*ActiveMusic(from).source);
    return plays(Source(from)) || std::ranges::any_of(pool, [&](const auto& pooled) {
               return pooled->playsFor == from && plays(*pooled->source);
           });
}

void GameAudio::Stop(std::string_view name) {
    // Stops the whole source once the named clip is found on it, including pooled effects that
    // play for the same source.
    if (IsPlaying(name)) StopSource(SourceOf(Find(name)));
}

void GameAudio::FadeOut(std::string_view name, float seconds, TimeBase base) {
    const AudioClip clip = ClipOf(Find(name));
    if (!clip) return;
    // Goes by the clip and not the source, so it finds the sound on either source of a crossfade
    // and in the pool. One already fading starts again from its present volume.
    const auto fade = [&](Channel& channel) {
        AudioSource* source = channel.source.Get();
        if (!source || !source->IsPlaying() || !source->clip || source->clip.Name() != clip.Name()) return;
        FadeToStop(channel, seconds, base);
    };
    for (auto& [source, channel] : channels) fade(channel);
    for (const auto& pooled : pool) fade(*pooled);
}

void GameAudio::StopSource(const std::string& name) {
    // Forgotten here so that `FollowSilence` does not bring back music that was stopped on
    // purpose.
    musicAsked.erase(name);
    AudioSource& source = Source(name);
    Channel& channel = channels[name];
    channel.fade.Kill();
    channel.fadingOut = false;
    channel.fadeShare = 1;
    source.Stop();
    source.loop = false;
    source.clip = {};
    if (const auto second = channels.find(SecondOf(name)); second != channels.end()) {
        second->second.fade.Kill();
        second->second.source->Stop();
    }
    for (const auto& pooled : pool)
        if (pooled->playsFor == name) {
            pooled->fade.Kill();
            pooled->fadingOut = false;
            pooled->source->Stop();
        }
}

// Records the choice even when the source does not exist yet; `Source` reads it on making one.
// `chosenUnderMute` marks choices made during a forced mute, which count at once.
void GameAudio::SetSourceMuted(const std::string& name, bool muted) {
    if (options.settingsLiftMute) SetMuteAll(false);
    chosenMutes[name] = muted;
    if (isForceMuted) chosenUnderMute.insert(name);
    if (const auto made = channels.find(name); made != channels.end() && made->second.source) MuteSource(name, muted);
}

void GameAudio::MuteSource(const std::string& name, bool muted) {
    Source(name).mute = muted;
    if (const auto second = channels.find(SecondOf(name)); second != channels.end())
        second->second.source->mute = muted;
    for (const auto& pooled : pool)
        if (pooled->playsFor == name) pooled->source->mute = muted;
}

void GameAudio::SetSourceVolume(const std::string& source, float volume) {
    const float level = Clamp01(volume);
    // Kept by name as well as on the channels, since a pooled source looks it up each time it is
    // taken.
    sourceVolumes[source] = level;
    // A source that does not play yet takes it when it is made.
    if (const auto made = channels.find(source); made != channels.end()) made->second.sourceVolume = level;
    for (const auto& pooled : pool)
        if (pooled->playsFor == source) pooled->sourceVolume = level;
    ApplyLevels();
}

float GameAudio::SourceVolume(const std::string& source) const {
    const auto set = sourceVolumes.find(source);
    return set == sourceVolumes.end() ? 1 : set->second;
}

void GameAudio::LevelSources(std::span<const std::string> sources, float level, float mutesBelow) {
    // With `mutesBelow` at 0.05, a level of 0.02 mutes the sources and leaves their volume as it
    // was, while 0.05 itself is heard.
    const bool heard = level >= mutesBelow;
    for (const std::string& source : sources) {
        SetSourceMuted(source, !heard);
        if (heard) SetSourceVolume(source, level);
    }
}

void GameAudio::SetVolume(Level& level, float volume) {
    if (options.settingsLiftMute) SetMuteAll(false);
    level.volume = Clamp01(volume);
    const bool stores = options.storesLevels && options.keepsLevels;
    if (stores) Preferences::SetFloat(level.volumeKey, level.volume);
    if (options.levelMutesSources) MuteLevelSources(level);
    // Raising a level from 0 to 0.3 with its switch off turns the switch on. `SetSwitch` applies
    // the levels and follows the silence itself, so nothing is left to do here.
    if (options.levelTurnsSwitchOn && level.volume > 0 && !level.enabled) return SetSwitch(level, true);
    ApplyLevels();
    FollowSilence(level);
    if (stores) Preferences::Save();
}

void GameAudio::MuteLevelSources(const Level& level) {
    const bool isMusic = &level == &music;
    // An effect that no cue lists plays on the standard source of its kind.
    std::set<std::string, std::less<>> sources{isMusic ? "music" : "effects"};
    for (const Cue& cue : options.cues)
        if ((cue.kind == Cue::Kind::Music) == isMusic) sources.insert(SourceOf(cue));
    for (const std::string& source : sources) SetSourceMuted(source, level.volume <= 0);
}

void GameAudio::SetSwitch(Level& level, bool on) {
    if (options.settingsLiftMute) SetMuteAll(false);
    // Lets this level be heard although the forced mute goes on; `IsHeldByMute` reads it.
    if (isForceMuted && options.switchesHeardUnderMute) level.turnedUnderMute = true;
    Switch(level, on);
}

// Sets a switch without lifting the mute or marking a choice under it, as `SetMuteAll` needs when
// it puts switches back.
void GameAudio::Switch(Level& level, bool on) {
    level.enabled = on;
    ApplyLevels();
    FollowSilence(level);
    if (!options.storesLevels || !options.keepsSwitches) return;
    Preferences::SetInt(level.enabledKey, on ? 1 : 0);
    Preferences::Save();
}

bool GameAudio::IsHeard(const Level& level) const {
    // A volume of 0 counts as silence only with `stopsSilenced`; otherwise the sound runs on
    // unheard.
    return level.enabled && (!options.stopsSilenced || level.volume > 0);
}

void GameAudio::FollowSilence(const Level& level) {
    if (!options.stopsSilenced) return;
    const bool heard = IsHeard(level);
    if (&level == &music) {
        // Copied: a stop below would forget what it stops.
        for (const auto [source, cue] : std::map<std::string, std::string, std::less<>>(musicAsked)) {
            if (!heard) {
                StopSource(source);
                // `StopSource` has just erased this entry; it is put back so the piece starts
                // again when the music is next heard.
                musicAsked[source] = cue;
            } else if (!IsPlaying(cue)) {
                Play(cue);
            }
        }
        return;
    }
    // Loops of effects are stopped here but not remembered, so being heard again does not restart
    // them.
    if (!heard) StopEffectLoops(false);
}

// The pool is left out because it plays only effects, which do not loop. `alsoUnswitched` takes in
// loops that ignore the switch, as a forced mute needs.
void GameAudio::StopEffectLoops(bool alsoUnswitched) {
    std::vector<std::string> looping;
    for (const auto& [name, channel] : channels)
        if (!channel.isMusic && (channel.followsSwitch || alsoUnswitched) && channel.source && channel.source->loop &&
            channel.source->IsPlaying())
            looping.push_back(name);
    for (const std::string& name : looping) StopSource(name);
}

void GameAudio::ApplyLevels() {
    for (auto& [name, channel] : channels) Apply(channel);
    for (const auto& pooled : pool) Apply(*pooled);
}

void GameAudio::Apply(Channel& channel) const {
    const Level& level = channel.isMusic ? music : effects;
    // A level of 0.5, a cue at 0.8, a fade half way and a source at 1 give 0.5 * 0.8 * 0.5 * 1 =
    // 0.2. A channel on its way out is left to its own tween.
    if (channel.source && !channel.fadingOut)
        channel.source->volume = (level.enabled || !channel.followsSwitch) && !IsHeldByMute(channel)
                                     ? level.volume * channel.cueVolume * channel.fadeShare * channel.sourceVolume
                                     : 0;
}

// Matters only where the mute works through channel volumes; the master volume or the sources' own
// mutes do it otherwise. A channel that ignores its switch stays held until the mute ends.
bool GameAudio::IsHeldByMute(const Channel& channel) const {
    if (!isForceMuted || !options.switchesHeardUnderMute || options.mutesEachSource) return false;
    return !channel.followsSwitch || !(channel.isMusic ? music : effects).turnedUnderMute;
}

// Tells before a start whether the cue would be unheard, so unlike the test of a channel it covers
// each way of muting. Where the master volume does it, every cue is held.
bool GameAudio::IsHeldByMute(const Cue& cue) const {
    if (!isForceMuted) return false;
    if (options.mutesEachSource) {
        const std::string source = SourceOf(cue);
        const auto chosen = chosenMutes.find(source);
        return !chosenUnderMute.contains(source) || (chosen != chosenMutes.end() && chosen->second);
    }
    if (!options.switchesHeardUnderMute) return true;
    return !cue.followsSwitch || !(cue.kind == Cue::Kind::Music ? music : effects).turnedUnderMute;
}

void GameAudio::SetMuteAll(bool forceMute) {
    // A repeated report ends here. Going on would save the switches again in the middle of a mute,
    // over those from before it.
    if (std::exchange(isForceMuted, forceMute) == forceMute) return;
    chosenUnderMute.clear();
    if (forceMute && options.muteStopsLoops) StopEffectLoops(true);
    if (options.muteRestoresSwitches && forceMute) {
        musicAtMute = music.enabled;
        effectsAtMute = effects.enabled;
    } else if (options.muteRestoresSwitches) {
        // Whatever was switched during the mute is undone, and `Switch` also stores the old value
        // again where switches are kept.
        if (music.enabled != musicAtMute) Switch(music, musicAtMute);
        if (effects.enabled != effectsAtMute) Switch(effects, effectsAtMute);
    }
    if (options.switchesHeardUnderMute && !options.mutesEachSource) {
        music.turnedUnderMute = effects.turnedUnderMute = false;
        return ApplyLevels();
    }
    if (!options.mutesEachSource) return ApplyMaster();
    std::vector<std::string> sources;
    // Second sources are left out, as `MuteSource` reaches them through the name of the first.
    for (const auto& [name, channel] : channels)
        if (!name.ends_with(SecondOf(""))) sources.push_back(name);
    if (options.muteRestoresSourceMutes && forceMute) {
        // A source that the player has not muted is unmuted.
        mutesAtMute.clear();
        for (const std::string& name : sources) mutesAtMute[name] = false;
        for (const auto& [name, muted] : chosenMutes) mutesAtMute[name] = muted;
    } else if (options.muteRestoresSourceMutes) {
        for (const auto& [name, muted] : mutesAtMute) chosenMutes[name] = muted;
    }
    for (const std::string& name : sources) {
        const auto chosen = chosenMutes.find(name);
        MuteSource(name, forceMute || (chosen != chosenMutes.end() && chosen->second));
    }
}

void GameAudio::OnApplicationFocus(bool focused) {
    hasFocus = focused;
    FollowReports(!focused);
}

void GameAudio::OnApplicationPause(bool paused) {
    isPaused = paused;
    // Here a pause only silences the master volume and leaves the forced mute as it is, so it
    // restores no switches and stops no loops.
    if (options.mutesWithoutFocus && options.pauseSilencesMaster) {
        reportedAway = paused;
        masterPaused = paused;
        return ApplyMaster();
    }
    FollowReports(paused);
}

void GameAudio::FollowReports(bool muteNow) {
    reportedAway = muteNow;
    if (!options.mutesWithoutFocus) return;
    const bool pauseMutes = isPaused && !options.pauseSilencesMaster;
    // With `eachReportSetsMute` the last report decides alone. Otherwise both states count: focus
    // that returns during a pause leaves the sound muted, unless pauses go to the master volume.
    SetMuteAll(options.eachReportSetsMute ? muteNow : !hasFocus || pauseMutes);
}

void GameAudio::ApplyMaster() {
    // Both reasons for silence are weighed together, so the end of one does not bring the sound
    // back while the other lasts.
    Audio::SetMasterVolume(this, masterPaused || (isForceMuted && MutesByMaster()) ? 0 : 1);
}

SourceGroups::SourceGroups(std::initializer_list<std::pair<std::string, std::vector<std::string>>> listed)
    : groups(listed) {
    // `all` lists each source once, in the order of its first mention, even when several groups
    // share it.
    for (const auto& [type, sources] : groups)
        for (const std::string& source : sources)
            if (std::ranges::find(all, source) == all.end()) all.push_back(source);
}

const std::vector<std::string>& SourceGroups::Of(std::string_view type) const {
    // Static, so that the reference returned for an unknown type stays valid after the call.
    static const std::vector<std::string> none;
    const auto found =
        std::ranges::find(groups, type, [](const auto& group) -> std::string_view { return group.first; });
    return found == groups.end() ? none : found->second;
}

} // namespace Kit
