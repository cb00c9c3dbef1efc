#pragma once

#include "kit/audio/GameAudio.h"

namespace Kit::LineSlot {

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

    /// "spin" (a loop), "win" or "spinStop".
    void PlayWLAudio(std::string_view type);
    void StopWLAaudio() { StopSource("wl"); }
    /// "cycleSpin", "win" or "lose".
    void PlayBonusAudio(std::string_view type) { Play(fmt::format("bonus/{}", type)); }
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
};

/// The template's bonus cues (the wheel's turn, a pick's win and loss, the bonus music), heard whatever the player's
/// music and sound switches say: `extraCues` for a game whose switches leave its bonus alone.
std::vector<Cue> BonusCuesBesideSwitches();

} // namespace Kit::LineSlot
