#pragma once

#include "kit/audio/GameAudio.h"

#include <optional>

namespace Kit::LineSlot {

/// One of a game's calls that plays by key: the cue of each key, and what any other key plays.
struct CueKeys {
    /// Each key and the cue that it plays.
    std::vector<std::pair<std::string, std::string>> cues = {};
    /// The cue that any other key plays; none when it is empty.
    std::string otherwise = {};
    /// The call's source: stopped by `StopKeys`, given the pitch that `PlayKey` is given, and with `replaysOtherwise`
    /// played again from its start for any other key, with the clip that it holds.
    std::string source = {};
    bool replaysOtherwise = false;
    /// Sources stopped before each key plays.
    std::vector<std::string> stops = {};
    /// Sources whose loop is let run out as each key plays.
    std::vector<std::string> endsLoops = {};
    /// A name under which `StopKeys` also stops the call, for a game whose parts stop it by a name of its own.
    std::string stoppedBy = {};
};

/// A game's sound on the template's: the cues that it adds, the keys of its calls, and its rules.
struct AudioTable {
    /// They come before the template's own, so they may also replace one.
    std::vector<Cue> cues = {};
    /// The game's own calls for `PlayKey`, by their names. The template's round asks for its cues by their names.
    std::vector<std::pair<std::string, CueKeys>> calls = {};
    /// The cue that `PlayWLAudio` plays for a key that names none of the "wl" source's cues, such as "spin/once" (the
    /// spin's clip once, not looping); none when it is empty.
    std::string wlOtherwise = {};
    bool settingsLiftMute = false;
    bool mutesWithoutFocus = true;
    /// Each focus and pause report of the window sets the mute by its own value: a window restored from its minimized
    /// state is heard while focus is still away.
    bool eachReportSetsMute = false;
    /// The return of focus brings back the music and sound switches as they stood when focus went: a switch turned
    /// meanwhile is lost.
    bool muteRestoresSwitches = false;
    /// A switch turned while focus is away is heard at once: one turned on lets its sounds through the mute.
    bool switchesHeardUnderMute = false;
    /// A forced mute mutes each source by its own flag: a switch turned under it sets its own sources at once, and
    /// the end of the mute gives each the state that the player chose for it.
    bool mutesEachSource = false;
    /// With `mutesEachSource`: the end of the forced mute gives each source the mute it had when the mute began, so
    /// that a switch turned meanwhile is heard at once and lost on the return.
    bool muteRestoresSourceMutes = false;
    /// No effect or loop starts while the window's own focus or pause reports say it is away (by the rule of
    /// `eachReportSetsMute`).
    bool startsNothingAway = false;
    bool startsMusic = true;
    bool storesSwitches = false;
    float musicVolume = 0.5f;
    /// The levels of the game's own sources as it starts.
    std::vector<std::pair<std::string, float>> sourceLevels = {};
};

/// The sound of a line slot. Each group of effects has one source, so an effect cuts off the one before it. Nothing is
/// stored: every game starts with music and sound on. The clips are those of `lineSlotSounds` in assets.mjs.
class AudioController : public GameAudio {
public:
    /// `extraCues` come before the template's own, so they may also replace one.
    /// Without `mutesWithoutFocus`, the window's focus and pause leave the sound alone. Without `startsMusic` it
    /// plays no music of its own when the scene starts, for a game whose music is the scene's. With `storesSwitches`
    /// the music and sound switches are kept in the preferences "audio_music_enabled" and "audio_sfx_enabled", where 1
    /// is on and anything else off, and a missing one is on; the levels that other games keep beside them are not read.
    /// `musicVolume` is the music's level with its switch on.
    explicit AudioController(std::vector<Cue> extraCues = {}, bool settingsLiftMute = false,
                             bool mutesWithoutFocus = true, bool startsMusic = true, bool storesSwitches = false,
                             float musicVolume = 0.5f);
    /// A game's table: its cues, the keys of its calls and its rules, as above.
    explicit AudioController(AudioTable table);

    /// "spin" (a loop), "win" or "spinStop"; another key plays the table's `wlOtherwise`, or its own clip, if any.
    void PlayWLAudio(std::string_view type);
    void StopWLAaudio() { StopSource("wl"); }
    /// "cycleSpin", "win" or "lose".
    void PlayBonusAudio(std::string_view type) { Play(fmt::format("bonus/{}", type)); }
    void StopBonusAaudio() { StopSource("bonus"); }
    /// The cue of that key of the call, as the game's table has it, on the call's source at `pitch` when there is one.
    /// A call that the table lacks plays nothing.
    void PlayKey(std::string_view call, std::string_view key = {}, std::optional<float> pitch = {});
    /// Stops the call's source and gives it back its own pitch; `call` is the call's name or its `stoppedBy`.
    void StopKeys(std::string_view call);
    void SwitchBGSound(bool isbonus) { Play(isbonus ? "bonus/music" : "music"); }
    void PlayButtonAudio() { Play("button"); }
    void PlaySpinButtonAudio() { Play("spinButton"); }

    /// Mutes or unmutes each source of that type of `sources`; a type that is not listed changes nothing. Under a
    /// forced mute the source's own mute is kept and heard once that mute ends.
    void ToggleMute(bool muted, std::string_view type);
    /// The music switch: the sources of "bg".
    void MuteMusic(bool muted) { ToggleMute(muted, "bg"); }
    /// The sound switch: the sources of "button", then those of "wl". A source in neither stays as it is.
    void MuteSound(bool muted);
    /// A settings slider over the sources of that type of `sources`, as `GameAudio::LevelSources` has it.
    void LevelSources(std::string_view type, float level, float mutesBelow = 0.1f);
    using GameAudio::LevelSources;

    /// The game's own sources by the types that its settings turn ("bg", "button", "wl", "all"...), from
    /// `CabinetOptions::sources`. A source that a switch leaves alone is in none of its types.
    SourceGroups sources = {};
    /// With them, each effect is logged by its place in this list, as "STOP SPIN INDEX :3"; a name that is not in it
    /// counts as the first.
    std::vector<std::string> indexedEffects = {};

private:
    const CueKeys* KeysOf(std::string_view call) const;
    std::vector<std::pair<std::string, CueKeys>> calls;
    /// The cues of the "wl" source, and what any other key of `PlayWLAudio` plays.
    std::vector<std::string> wlKeys;
    std::string wlOtherwise;
};

/// The template's bonus cues (the wheel's turn, a pick's win and loss, the bonus music), heard whatever the player's
/// music and sound switches say: `extraCues` for a game whose switches leave its bonus alone.
std::vector<Cue> BonusCuesBesideSwitches();

} // namespace Kit::LineSlot
