/*
 * Turns the moments of a game into cues of its `GameAudio`. `Tune` prepares the options before a
 * client is made from them: it puts the win cues on one source, and the spin and the anticipation
 * on another. Sounds start by cue name but the reel channel stops by source, so a stop reaches
 * whichever of its two sounds is playing. `isAnticipationPlaying` remembers which one that is, and
 * `isBonusActive` keeps the anticipation from starting.
 */
#include "kit/presenter_slot/AudioManager.h"

namespace Kit::Presenter {
namespace {

constexpr const char* winSource = "win";
constexpr const char* reelSource = "reel";

/// The sounds that a host's tools can ask for by name.
const auto info = Reflect<AudioManager>("Kit.Presenter", "AudioManager")
                      .Method("PlayTotalWin", &AudioManager::PlayTotalWin)
                      .Method("StartReelSpin", &AudioManager::StartReelSpin)
                      .Method("StartAnticipationSpin", &AudioManager::StartAnticipationSpin)
                      .Field("IsAnticipationPlaying", &AudioManager::IsAnticipationPlaying);

} // namespace

// Looks on the node of `audio` itself, so the root handed to `controlSounds` has to be that same
// node.
AudioManager& AudioManager::Of(const GameAudio& audio) { return *audio.GetNode().Get<AudioManager>(); }

void AudioManager::Tune(Slot::ClientOptions& options) {
    options.controlSounds = [](Node& root, GameAudio& audio,
                               const Slot::InterfaceSounds& cues) -> Slot::ControlSounds& {
        return root.Add<AudioManager>(audio, cues);
    };
    // Clips stand in order of preference: {"a"} becomes {"reel-spin", "a"}, and a list that
    // already begins with the clip stays as it is.
    const auto first = [](std::vector<std::string>& clips, const std::string& clip) {
        if (clips.empty() || clips.front() != clip) clips.insert(clips.begin(), clip);
    };
    for (Cue& cue : options.audio.cues) {
        if (cue.name == "win" || cue.name == "total-win" || cue.name == "win-popup") {
            cue.kind = Cue::Kind::Cut;
            cue.source = winSource;
            // Assigned for all three cues, so a mark that the game's table put on `win` or
            // `win-popup` is taken off.
            cue.startsSwitchedOff = cue.name == "total-win";
        } else if (cue.name == "spin-loop") {
            // A spin's whole sound, played once; a game without one plays its loop once.
            first(cue.clips, "reel-spin");
            cue.kind = Cue::Kind::Cut;
            cue.source = reelSource;
        } else if (cue.name == "anticipation") {
            if (std::ranges::find(cue.clips, "spin-loop") == cue.clips.end()) cue.clips.push_back("spin-loop");
            cue.kind = Cue::Kind::Loop;
            cue.source = reelSource;
        } else if (cue.name == "reel-stop") {
            first(cue.clips, "reel-stop");
            if (std::ranges::find(cue.clips, "stop") == cue.clips.end()) cue.clips.push_back("stop");
            cue.fadeIn = reelStopFadeInDuration;
            cue.startAt = reelStopStartOffset;
        }
    }
    // The general rise, next to which the reel stop keeps its own `fadeIn` of 0.
    options.audio.fadeIn = sfxFadeInDuration;
    options.audio.musicCrossfade = musicCrossfadeDuration;
    options.audio.poolSize = sfxPoolSize;
}

void AudioManager::StartReelSpin() {
    if (!audio->SfxEnabled()) return;
    // The spin takes over the channel; with the flag left up, a later `StopAnticipationSpin` would
    // silence the spin.
    isAnticipationPlaying = false;
    if (!audio->Resume("spin-loop")) audio->Play("spin-loop");
    // Set at each start, a resumed one included, because `StopReelSpin` clears `loop` on this
    // source.
    audio->Source(reelSource).loop = reelSpinLoops;
}

void AudioManager::StartAnticipationSpin() {
    // Leaves before anything changes, so a refused anticipation lets the spin on the channel play
    // on.
    if (isBonusActive || !audio->SfxEnabled() || !audio->HasClip("anticipation")) return;
    isAnticipationPlaying = true;
    if (!anticipationResumes || !audio->Resume("anticipation")) audio->Play("anticipation");
}

void AudioManager::StopAnticipationSpin(bool immediate) {
    // The channel is shared, so without this check the call would also end a plain spin.
    if (isAnticipationPlaying) StopReelSpin(immediate);
}

void AudioManager::StopReelSpin(bool immediate) {
    isAnticipationPlaying = false;
    audio->Source(reelSource).loop = false;
    if (immediate) audio->StopSource(reelSource);
    else audio->FadeOutSource(reelSource, reelSpinFadeOutDuration);
}

void AudioManager::SetBonusActive(bool active) {
    // Returns before the flag is stored, so `IsBonusActive` does not follow the calls in this
    // mode.
    if (!bonusHoldsAnticipation) return;
    isBonusActive = active;
    // Lowering the flag brings nothing back: the anticipation has to be asked for again.
    if (active) StopReelSpin(true);
}

} // namespace Kit::Presenter
