#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A sound that a game asks for by name.
struct Cue {
    enum class Kind {
        /// Once, over whatever else plays.
        Effect,
        /// Once, cutting off what its source plays, its effects too.
        Cut,
        /// Until it is stopped, or its source is given another; like a cut, it stops what its source plays.
        Loop,
        /// A loop at the music's level, which is not restarted while it plays.
        Music,
    };

    std::string name;
    /// The first that the bundle has is played; with none there the cue is silent. Empty means the cue's own name.
    std::vector<std::string> clips = {};
    Kind kind = Kind::Effect;
    /// Cues on one source cut each other off and can be muted together. Each kind has a default one: "effects", "cut",
    /// "loop" and "music".
    std::string source = {};
    float volume = 1;
    /// Whether the player's music or sound switch holds the cue. One that does not is started and heard with its
    /// switch off; its level still applies.
    bool followsSwitch = true;
    /// With its switch off it starts all the same, unheard, so that turning the switch on during it makes it heard.
    bool startsSwitchedOff = false;
    /// Stands in for the options' `fadeIn`: 0 for a hit that would lose its attack under a fade.
    std::optional<float> fadeIn = {};
    /// Seconds into the clip at which it starts: a clip that opens with silence would otherwise sound late.
    float startAt = 0;
    /// Not started while `SetMuteAll` holds it unheard, for a sound that plays only when its source is not muted: it
    /// is then not heard half-way once the mute lifts. What a switch turned under the mute lets through starts.
    bool startsOnlyHeard = false;
};

struct AudioOptions {
    /// A name that is not listed plays the clip of that name as an effect; "music" plays as music.
    std::vector<Cue> cues = {};
    /// Keeps the levels and switches in the preferences: "audio_music_volume" and so on, after `keyPrefix`.
    bool storesLevels = false;
    std::string keyPrefix = {};
    /// Whole keys that stand in for "audio_music_volume" and the others after `keyPrefix`, for a game with names of
    /// its own; an empty one keeps its usual name.
    std::string musicVolumeKey = {}, sfxVolumeKey = {}, musicEnabledKey = {}, sfxEnabledKey = {};
    /// With `storesLevels`, the switches are kept too; without, only the levels, and the switches start on.
    bool keepsSwitches = true;
    /// With `storesLevels`, the levels are kept too; without, only the switches, and the levels are `musicVolume` and
    /// `sfxVolume` at every start, for a game whose settings have switches and no sliders: levels that another game
    /// left at nothing would otherwise leave a switch that shows on unheard.
    bool keepsLevels = true;
    /// A stored switch is on only at 1; otherwise any number but 0 is.
    bool switchOnOnlyAtOne = false;
    /// A level raised above nothing turns its switch back on, for a game whose settings have a slider and no switch:
    /// a switch that another game kept off would otherwise leave it silent for good.
    bool levelTurnsSwitchOn = false;
    float musicVolume = 0.5f;
    float sfxVolume = 1;
    /// A change of a level, a switch or a source's own mute lifts `SetMuteAll`, so that the player hears what they
    /// chose at once.
    bool settingsLiftMute = false;
    /// Follows the application's focus and pause reports with `SetMuteAll`.
    bool mutesWithoutFocus = true;
    /// With `mutesWithoutFocus`: each focus and pause report sets the mute by its own value, so that a resume is heard
    /// while focus is still away. Otherwise the mute holds while focus is away or the game is paused.
    bool eachReportSetsMute = false;
    /// The end of `SetMuteAll` gives the music and sound switches back as they stood when it began: a switch turned
    /// under it is lost, though the settings show it.
    bool muteRestoresSwitches = false;
    /// `SetMuteAll` mutes each source by its own mute in place of the master volume, and its end gives each the mute
    /// that the player chose for it: a source's mute set under it (`SetSourceMuted`) is heard at once, and kept.
    bool mutesEachSource = false;
    /// With `mutesEachSource`, the end of `SetMuteAll` gives each source back the mute that it had when it began: a
    /// source's mute set under it is heard at once, and lost on the return.
    bool muteRestoresSourceMutes = false;
    /// A level set to nothing also mutes the sources of its sounds, and any other unmutes them (`SetSourceMuted`):
    /// the music's sources for the music level, every other source of the table's cues for the sound level. With
    /// `mutesEachSource`, a level moved under `SetMuteAll` is so heard at once, and kept as the mute to come back to.
    bool levelMutesSources = false;
    /// With `mutesWithoutFocus`: a pause report silences the master volume until the resume, in place of the mute
    /// that focus gives. What the sliders and switches do meanwhile acts on the sources, unheard, and is heard as it
    /// stands at the resume, focus allowing.
    bool pauseSilencesMaster = false;
    /// Without `mutesEachSource`: a music or sound switch turned under `SetMuteAll` is heard at once, so that a switch
    /// turned on lets its sounds through the mute until it ends. The mute then silences each sound by its level in
    /// place of the master volume.
    bool switchesHeardUnderMute = false;
    /// While `SetMuteAll` holds, no effect or loop starts, so that none is heard half-way once it lifts.
    bool startsNothingMuted = false;
    /// While the window's own focus and pause reports say it is away (by the rule of `eachReportSetsMute`), no effect
    /// or loop starts, so that none is heard half-way on the return; a `SetMuteAll` of the game's or its host's own
    /// leaves them starting under the mute.
    bool startsNothingAway = false;
    /// Plays "music" when the scene starts.
    bool startsMusic = true;
    /// A channel switched off or turned down to nothing stops what it plays instead of running on unheard, and starts
    /// nothing: the music stops, and starts from its beginning once it is heard again (the piece last asked for on
    /// each source, unless that source was stopped since); the loops of the effects stop and wait for their next start.
    bool stopsSilenced = false;
    /// `SetMuteAll` (and so the focus and pause reports) stops the loops of the effects as it mutes: back in front,
    /// each waits for its next start.
    bool muteStopsLoops = false;
    /// A clip that an effect or a cut started less than this many seconds of real time ago is not started again, so
    /// that reels landing together are heard once. 0 lets every request play.
    float minClipInterval = 0;
    /// Every sound but the music rises from silence to its level over this many seconds of real time; effects then
    /// play each on a source of its own, from a small pool, so that each fades alone. 0 starts them at their level.
    float fadeIn = 0;
    /// The curve on which a sound falls to silence as it fades out to its stop.
    Ease fadeOutEase = Ease::OutQuad;
    /// How many such effects can sound at once (at least one): with all of them busy, the one that started first is
    /// cut.
    int poolSize = 8;
    /// Music passes from one piece to the next by a crossfade over this many seconds of real time: a music cue that
    /// is not already heard starts from its beginning on a second source and rises to its level, while the piece
    /// before falls to silence and stops. 0 cuts from one piece to the next.
    float musicCrossfade = 0;
    /// With a crossfade: the piece before falls silent over it first, and only then does the next start and rise over
    /// it, so that the two are never heard together.
    bool musicFadesOutFirst = false;
    /// With `musicFadesOutFirst`, the shares of the crossfade over which the piece before falls and the next rises.
    /// Music that starts with nothing before it rises over the whole crossfade.
    float musicFadeOutShare = 1, musicFadeInShare = 1;
    /// With a crossfade: music that starts with no piece heard before it is at its level at once, in place of rising
    /// over the crossfade. Only a change of piece fades.
    bool musicStartsAtOnce = false;
};

/// All the sound of one game. What it mutes ends with it.
class GameAudio : public Component {
public:
    explicit GameAudio(AudioOptions options = {});

    void Play(std::string_view cue);
    /// A cue that the table need not list, for a template that makes its cues as they are asked for.
    void Play(const Cue& cue);
    /// Music that passes to the cue by a crossfade over that many seconds of real time in place of the options'
    /// `musicCrossfade`, for a game whose pieces change over times of their own. Without a crossfade in the options it
    /// is `Play`.
    void PlayMusic(std::string_view cue, float crossfade);
    /// Only while its source still holds it, so that a loop that has replaced it plays on.
    void Stop(std::string_view cue);
    void StopSource(const std::string& source);
    /// Fades what the cue plays down to silence over that long, then stops it. An effect played at once, over others
    /// on its source, is not reached: only one that the options' `fadeIn` gave a source of its own. A sound that fades
    /// out keeps falling from where it was whatever the levels do, and only a new sound on its source lifts it again.
    /// On `TimeBase::Game` the fade follows the time scale, as the game's other tweens do.
    void FadeOut(std::string_view cue, float seconds, TimeBase base = TimeBase::Real);
    /// Likewise for whatever the source plays.
    void FadeOutSource(const std::string& source, float seconds, TimeBase base = TimeBase::Real);
    /// A cue that its source still plays, though it may be fading out, rises back to its level over the options'
    /// `fadeIn` and is no longer stopped; false when it does not play.
    bool Resume(std::string_view cue);
    bool IsPlaying(std::string_view cue);
    /// The bundle has a clip for the cue.
    bool HasClip(std::string_view cue) const;
    /// For a pitch or a pause. Its volume is kept by this class.
    AudioSource& Source(const std::string& name);

    float MusicVolume() const { return music.volume; }
    float SfxVolume() const { return effects.volume; }
    bool MusicEnabled() const { return music.enabled; }
    bool SfxEnabled() const { return effects.enabled; }
    /// Where a slider of the level stands: at the level while its switch is on, at nothing while it is off, so that
    /// it shows what is heard. Set without its callback, it changes nothing that is kept.
    float MusicTargetVolume() const { return music.enabled ? music.volume : 0; }
    float SfxTargetVolume() const { return effects.enabled ? effects.volume : 0; }
    void SetMusicVolume(float volume) { SetVolume(music, volume); }
    void SetSfxVolume(float volume) { SetVolume(effects, volume); }
    /// Music that is off plays on unheard; effects that are off are not started.
    void SetMusicEnabled(bool on) { SetSwitch(music, on); }
    void SetSfxEnabled(bool on) { SetSwitch(effects, on); }
    /// A source's own mute, for settings that mute by type of sound; it plays on unheard, and a source that is not
    /// made yet takes it when it is. It holds for all that plays for the source: its effects in the pool and the music
    /// that crossfades on its second source.
    void SetSourceMuted(const std::string& source, bool muted);
    /// As heard: with `mutesEachSource`, also while `SetMuteAll` holds it.
    bool IsSourceMuted(const std::string& source) { return Source(source).mute; }
    /// A level of the source's own, under the music or sound level, for a game that sets its sources one by one: 1
    /// until it is set.
    void SetSourceVolume(const std::string& source, float volume);
    float SourceVolume(const std::string& source) const;
    /// A settings slider over a group of sources: a level below `mutesBelow` mutes them and leaves their volumes as
    /// they were; any other unmutes them and gives each that volume.
    void LevelSources(std::span<const std::string> sources, float level, float mutesBelow = 0.1f);
    /// Silences everything and keeps the player's choices, for as long as the game lives: its end, or a new game, is
    /// heard again. The window's focus and pause reports drive the same switch: it is on while the window has no
    /// focus or is paused, so that focus coming back to a minimized window keeps it quiet until it is in front again
    /// (with `eachReportSetsMute`, each report sets it by its own value).
    /// A second call with the same value changes nothing.
    void SetMuteAll(bool forceMute);
    bool IsForceMuted() const { return isForceMuted; }

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    struct Level {
        std::string volumeKey, enabledKey;
        float volume = 1;
        bool enabled = true;
        /// With `switchesHeardUnderMute`: turned under the forced mute, which then leaves its sounds alone.
        bool turnedUnderMute = false;
    };
    struct Channel {
        Ref<AudioSource> source;
        bool isMusic = false;
        float cueVolume = 1;
        bool followsSwitch = true;
        /// The share of its level that a fade-in has reached.
        float fadeShare = 1;
        /// Falling to a stop from where it was: the levels leave it alone.
        bool fadingOut = false;
        Tween fade = {};
        /// For a pooled effect, the source that it plays for.
        std::string playsFor = {};
        /// Of `SetSourceVolume`.
        float sourceVolume = 1;
        /// For a pooled effect, the real time at which it started.
        double startedAt = 0;
        /// Music that waits for the piece before to fall silent.
        std::string pendingClip = {};
    };

    Cue Find(std::string_view name) const;
    void Load(Level& level) const;
    void SetVolume(Level& level, float volume);
    void SetSwitch(Level& level, bool on);
    /// With `levelMutesSources`, the mute of the level's sources set by its volume.
    void MuteLevelSources(const Level& level);
    /// The switch set and kept, lifting nothing.
    void Switch(Level& level, bool on);
    /// Mutes the source and all that plays for it.
    void MuteSource(const std::string& source, bool muted);
    void ApplyLevels();
    void Apply(Channel& channel) const;
    /// Silenced by `SetMuteAll` through its level, with `switchesHeardUnderMute`.
    bool IsHeldByMute(const Channel& channel) const;
    /// Whether `SetMuteAll` would hold the cue unheard, were it started now.
    bool IsHeldByMute(const Cue& cue) const;
    /// Whether the level's sounds are heard at all: its switch is on and, with `stopsSilenced`, its volume above 0.
    bool IsHeard(const Level& level) const;
    /// With `stopsSilenced`, what a change of the level starts or stops.
    void FollowSilence(const Level& level);
    /// Stops the effects' loops that play, heard or not: those that the sound switch holds, or all of them.
    void StopEffectLoops(bool alsoUnswitched);
    float FadeOf(const Cue& cue) const;
    void FadeIn(Channel& channel, float seconds, float from = 0);
    /// Lowers what the channel plays to silence over that long, then stops it.
    void FadeToStop(Channel& channel, float seconds, TimeBase base = TimeBase::Real);
    void Play(const Cue& cue, std::optional<float> crossfade);
    void CrossfadeTo(const Cue& cue, const AudioClip& clip, float seconds);
    /// Sets the mute by the focus and pause reports.
    void FollowReports(bool muteNow);
    /// Silences the master volume while `SetMuteAll` silences by it, or a pause does (`pauseSilencesMaster`).
    void ApplyMaster();
    bool MutesByMaster() const { return !options.mutesEachSource && !options.switchesHeardUnderMute; }
    /// Away by the window's own reports, as `eachReportSetsMute` reads them.
    bool IsAway() const { return options.eachReportSetsMute ? reportedAway : !hasFocus || isPaused; }
    /// Of the two sources that crossfade the music of that source, the one that carries it now.
    Channel& ActiveMusic(const std::string& source);
    /// A source of the pool that is free, or else the one that started longest ago (the first of them on a tie).
    Channel& Pooled(const std::string& playsFor);
    /// Whether the clip started within `minClipInterval`; otherwise now counts as its start.
    bool IsClipOnCooldown(const AudioClip& clip);

    AudioOptions options;
    Level music, effects;
    std::map<std::string, Channel> channels;
    std::vector<std::unique_ptr<Channel>> pool;
    /// The music sources whose piece is carried by their second source.
    std::set<std::string, std::less<>> musicOnSecond;
    bool isForceMuted = false;
    bool hasFocus = true, isPaused = false;
    /// Silenced by a pause report, with `pauseSilencesMaster`.
    bool masterPaused = false;
    /// What the last focus or pause report said: away, or in front.
    bool reportedAway = false;
    /// With `muteRestoresSwitches`: the music and sound switches as `SetMuteAll` found them.
    bool musicAtMute = true, effectsAtMute = true;
    /// With `mutesEachSource`: the mutes that the player chose, by source.
    std::map<std::string, bool, std::less<>> chosenMutes;
    /// With `muteRestoresSourceMutes`: the mutes chosen when `SetMuteAll` began, by source.
    std::map<std::string, bool, std::less<>> mutesAtMute;
    /// With `mutesEachSource`: the sources whose mute was set while `SetMuteAll` holds, which one made only later
    /// takes as set in place of the forced mute.
    std::set<std::string, std::less<>> chosenUnderMute;
    std::map<std::string, double, std::less<>> clipLastPlayed;
    std::map<std::string, float, std::less<>> sourceVolumes;
    /// With `stopsSilenced`: the music cue last asked for on each source, to start again once the music is heard.
    std::map<std::string, std::string, std::less<>> musicAsked;
};

/// The sources that each type of a game's sound names, where its settings and its mute act by type ("bg", "button",
/// "wl"...). A type that is not listed names none.
///
///     const SourceGroups groups{{"bg", {"music"}}, {"button", {"button", "spin"}}};
///     audio.LevelSources(groups.Of("button"), slider.Value());
class SourceGroups {
public:
    SourceGroups(std::initializer_list<std::pair<std::string, std::vector<std::string>>> groups);

    const std::vector<std::string>& Of(std::string_view type) const;
    /// Every source named, once, in the order of the groups.
    const std::vector<std::string>& All() const { return all; }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::vector<std::string> all;
};

} // namespace Kit
