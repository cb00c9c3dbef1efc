/*
 * Gives a line slot its sounds by adding a standard set of cues to the game's own and handing both
 * to `GameAudio`. Calls from the game then arrive as names: `PlayWLAudio` takes a cue's name,
 * while `PlayKey` and `StopKeys` look a call up in the game's table to decide which sources to
 * stop, retune or play. The muting and level methods turn a type into its list of sources and pass
 * the work on.
 */
#include "kit/line_slot/AudioController.h"

namespace Kit::LineSlot {
namespace {

std::vector<Cue> BonusCues(bool followsSwitch) {
    using enum Cue::Kind;
    return {{"bonus/cycleSpin", {"wheel-turn"}, Cut, "bonus", 1, followsSwitch},
            {"bonus/win", {"fanfare"}, Cut, "bonus", 1, followsSwitch},
            {"bonus/lose", {"lose"}, Cut, "bonus", 1, followsSwitch},
            {"bonus/music", {"bonus-music"}, Music, {}, 1, followsSwitch}};
}

std::vector<Cue> StandardCues(std::vector<Cue> cues) {
    using enum Cue::Kind;
    // The caller's cues stay at the front of the list, with the standard and the bonus cues after
    // them.
    cues.insert(cues.end(), {{"spin", {"spin-loop"}, Loop, "wl", 0.7f},
                             {"spin/once", {"spin-loop"}, Cut, "wl", 0.7f},
                             {"win", {"win"}, Cut, "wl"},
                             {"spinStop", {"stop"}, Cut, "wl"},
                             {"button", {"click"}, Cut, "button"},
                             {"spinButton", {"spin"}, Cut, "spinButton"}});
    const std::vector<Cue> bonus = BonusCues(true);
    cues.insert(cues.end(), bonus.begin(), bonus.end());
    return cues;
}

AudioOptions WithStandardCues(AudioTable& table) {
    // `storesSwitches` sets two options at once: the levels are stored, and a switch counts as on
    // only at full level.
    return {.cues = StandardCues(table.cues),
            .storesLevels = table.storesSwitches,
            .keepsLevels = false,
            .switchOnOnlyAtOne = table.storesSwitches,
            .musicVolume = table.musicVolume,
            .settingsLiftMute = table.settingsLiftMute,
            .mutesWithoutFocus = table.mutesWithoutFocus,
            .eachReportSetsMute = table.eachReportSetsMute,
            .startsMusic = table.startsMusic,
            .muteRestoresSwitches = table.muteRestoresSwitches,
            .mutesEachSource = table.mutesEachSource,
            .muteRestoresSourceMutes = table.muteRestoresSourceMutes,
            .switchesHeardUnderMute = table.switchesHeardUnderMute,
            .startsNothingAway = table.startsNothingAway};
}

} // namespace

std::vector<Cue> BonusCuesBesideSwitches() { return BonusCues(false); }

AudioController::AudioController(std::vector<Cue> extraCues, bool settingsLiftMute, bool mutesWithoutFocus,
                                 bool startsMusic, bool storesSwitches, float musicVolume)
    : AudioController(AudioTable{.cues = std::move(extraCues),
                                 .settingsLiftMute = settingsLiftMute,
                                 .mutesWithoutFocus = mutesWithoutFocus,
                                 .startsMusic = startsMusic,
                                 .storesSwitches = storesSwitches,
                                 .musicVolume = musicVolume}) {}

// The base is constructed first and copies from `table`, so the members may be moved out of it
// only in the body. The cue list is then built a second time to collect the names that play on
// "wl", the game's own included.
AudioController::AudioController(AudioTable table) : GameAudio(WithStandardCues(table)) {
    calls = std::move(table.calls);
    for (const Cue& cue : StandardCues(std::move(table.cues)))
        if (cue.source == "wl") wlKeys.push_back(cue.name);
    wlOtherwise = std::move(table.wlOtherwise);
    for (const auto& [source, level] : table.sourceLevels) SetSourceVolume(source, level);
}

void AudioController::PlayWLAudio(std::string_view type) {
    if (!indexedEffects.empty()) {
        const auto found = std::ranges::find(indexedEffects, type);
        // The index counts from 0, and a name that is not listed is also logged as 0, like the
        // first one.
        Log::Info("STOP SPIN INDEX :{}", found == indexedEffects.end() ? 0 : found - indexedEffects.begin());
    }
    // The substitute plays only when the game has set one; without it, an unknown name goes to
    // `Play` unchanged.
    if (!wlOtherwise.empty() && std::ranges::find(wlKeys, type) == wlKeys.end()) return Play(wlOtherwise);
    Play(type);
}

void AudioController::StopKeys(std::string_view call) {
    const auto named = std::ranges::find_if(calls, [call](const auto& each) {
        // An entry answers to its own name or to its `stoppedBy`, and the first match in the table
        // wins. The check for empty keeps an entry without `stoppedBy` from matching an empty
        // call.
        return each.first == call || (!each.second.stoppedBy.empty() && each.second.stoppedBy == call);
    });
    const CueKeys* keys = named == calls.end() ? nullptr : &named->second;
    if (!keys || keys->source.empty()) return;
    StopSource(keys->source);
    // Undoes a pitch set by `PlayKey`, which would otherwise carry over to the next sound on this
    // source.
    Source(keys->source).pitch = 1;
}

// The pointer leads into `calls` and holds only as long as that list is not changed.
const CueKeys* AudioController::KeysOf(std::string_view call) const {
    const auto found = std::ranges::find(calls, call, &std::pair<std::string, CueKeys>::first);
    return found == calls.end() ? nullptr : &found->second;
}

void AudioController::PlayKey(std::string_view call, std::string_view key, std::optional<float> pitch) {
    const CueKeys* keys = KeysOf(call);
    if (!keys) return;
    // Loops are ended and sources stopped before anything is played, so a source that is both
    // stopped and used by this call still sounds. Clearing `loop` lets the current pass run out,
    // whereas `StopSource` ends the sound.
    for (const std::string& source : keys->endsLoops) Source(source).loop = false;
    for (const std::string& source : keys->stops) StopSource(source);
    if (pitch && !keys->source.empty()) Source(keys->source).pitch = *pitch;
    const auto listed = std::ranges::find(keys->cues, key, &std::pair<std::string, std::string>::first);
    if (listed != keys->cues.end()) Play(listed->second);
    else if (keys->replaysOtherwise && !keys->source.empty()) {
        AudioSource& player = Source(keys->source);
        if (player.clip) player.Play(player.clip);
    } else if (!keys->otherwise.empty()) Play(keys->otherwise);
}

void AudioController::ToggleMute(bool muted, std::string_view type) {
    for (const std::string& source : sources.Of(type)) SetSourceMuted(source, muted);
}

void AudioController::MuteSound(bool muted) {
    // Reaches the sources of these two types only; another type of effect needs its own line here.
    ToggleMute(muted, "button");
    ToggleMute(muted, "wl");
}

void AudioController::LevelSources(std::string_view type, float level, float mutesBelow) {
    // The qualified name is needed, since this method hides the base's version that takes a list
    // of sources.
    GameAudio::LevelSources(sources.Of(type), level, mutesBelow);
}

} // namespace Kit::LineSlot
