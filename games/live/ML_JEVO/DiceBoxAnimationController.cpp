/*
 * Plays the dice box through a round as a chain of timed phases: shake, idle, zoom in, open, hold,
 * close, zoom out. The phase methods set `currentState` and hand Run a routine whose end starts
 * the next phase. Left alone, the chain halts in the idle loop, and again after the zoom in unless
 * a reveal is pending; OnBettingLocked and RevealDiceResult move it on. `playbackSpeed` is read as
 * a phase starts, and the pending flags carry a reveal or a round across phases. A separate
 * component cycles a light's colours.
 */
#include "DiceBoxAnimationController.h"
#include "AudioManager.h"

namespace Platform::Games::ML_JEVO {

namespace {
template <class Call> void Sound(Call call) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*call)();
}
} // namespace

void DiceBoxAnimationController::Awake() {
    ShowDice(false);
    ShowLid(false);
}

float DiceBoxAnimationController::GetTotalCycleTime() const {
    // At normal speed the defaults add up to 2.5 + 4 + 0.8 + 2.3 + 2 + 1.5 + 0.9 = 14 s;
    // `playbackSpeed` is not counted in.
    return shakeDuration + idleDuration + zoomInDuration + openDuration + holdOpenDuration + closeDuration +
           zoomOutDuration;
}

// The phases share the one handle `running`, which is what StopAllAnimations stops.
void DiceBoxAnimationController::Run(Routine routine) { RestartRoutine(running, std::move(routine)); }

void DiceBoxAnimationController::StopAllAnimations() {
    running.Stop();
    isAnimating = false;
}

void DiceBoxAnimationController::ShowLid(bool shown) {
    if (topLayerContainer) topLayerContainer->SetActive(shown);
    else if (topImage) topImage->GetNode().SetActive(shown);
}

void DiceBoxAnimationController::ShowDice(bool shown) {
    if (diceContainer) diceContainer->SetActive(shown);
}

void DiceBoxAnimationController::ForceHide() {
    StopAllAnimations();
    ShowDice(false);
    ShowLid(false);
    currentState = DiceBoxState::Hidden;
}

void DiceBoxAnimationController::ForceResetToCleanState() {
    StopAllAnimations();
    hasPendingReveal = hasPendingRound = false;
    playbackSpeed = 1;
    ResetSoundFlags();
    triggeredFrames.clear();
    currentState = DiceBoxState::Waiting;
    ShowDice(false);
    if (diceContainer) diceContainer->SetScale(1);
    ShowLid(false);
    if (baseImage && !idleSequence.empty()) baseImage->SetSprite(idleSequence.front());
}

void DiceBoxAnimationController::StartAnimationCycle() {
    ForceResetToCleanState();
    PlayShake(0);
}

void DiceBoxAnimationController::StartAnimationCycleWithServerSync(std::int64_t roundStartTimestamp,
                                                                   std::int64_t bettingEndTimestamp,
                                                                   std::int64_t currentServerTime) {
    using enum DiceBoxState;
    // An opened box must shut before the next round shakes it, so the round is stored and a later
    // one overwrites it. The phase under way keeps its length; those that follow run faster, so at
    // speed 3 a 1.5 s close takes 0.5 s.
    if (currentState == Opening || currentState == Open || currentState == Closing || currentState == ZoomingOut) {
        pendingRoundStartTimestamp = roundStartTimestamp;
        pendingBettingEndTimestamp = bettingEndTimestamp;
        hasPendingRound = true;
        playbackSpeed = fastForwardSpeed;
        return;
    }
    ForceResetToCleanState();
    // Kept so that PlayZoomOut can work out the server's present time for a stored round.
    serverTimeOffset = currentServerTime - LocalMs();
    JumpToPhase(float(double(currentServerTime - roundStartTimestamp) / 1000.0));
}

// Walks the phase boundaries, with `begin` and `end` around the phase being tested. With the
// defaults these ends are 2.5, 6.5, 7.3, 9.6, 11.6, 13.1 and 14 s, so 8 s lands in the opening,
// 0.7 s after its start. A negative value lands in the shake, which holds its first frame until
// the count passes zero.
void DiceBoxAnimationController::JumpToPhase(float elapsed) {
    float end = shakeDuration;
    if (elapsed < end) return PlayShake(elapsed);
    float begin = end;
    if (elapsed < (end += idleDuration)) return PlayIdle(elapsed - begin, idleDuration);
    begin = end;
    if (elapsed < (end += zoomInDuration)) return PlayZoomIn(elapsed - begin);
    begin = end;
    if (elapsed < (end += openDuration)) {
        // Marked as played, so that a box joined part way through its opening does not sound the
        // start of it.
        hasPlayedBoxOpenSound = true;
        hasPendingReveal = false;
        return PlayOpen(elapsed - begin);
    }
    begin = end;
    if (elapsed < (end += holdOpenDuration)) {
        hasPlayedBoxOpenSound = true;
        hasPendingReveal = false;
        // No opening sequence runs here, so the lid, the held frame and the dice are set by hand.
        // Just the rest of the hold is waited: joined at 10 s, that is 1.6 s.
        ShowLid(true);
        ShowOpenCloseFrame(holdOnFrame);
        if (diceContainer) diceContainer->SetScale(1);
        ShowDice(true);
        if (onDiceShouldShow) onDiceShouldShow();
        currentState = DiceBoxState::Open;
        return Run(Hold(end - elapsed));
    }
    begin = end;
    if (elapsed < (end += closeDuration)) {
        hasPlayedBoxOpenSound = hasPlayedBoxCloseSound = true;
        hasPendingReveal = false;
        // The close starts after the held frame, beyond the default `diceShowFrame`, so the dice
        // have to be shown here.
        ShowDice(true);
        if (onDiceShouldShow) onDiceShouldShow();
        return PlayClose(elapsed - begin);
    }
    begin = end;
    if (elapsed < (end += zoomOutDuration)) {
        hasPlayedBoxOpenSound = hasPlayedBoxCloseSound = true;
        hasPendingReveal = false;
        return PlayZoomOut(elapsed - begin);
    }
    // The round is older than a whole cycle: nothing is played and the cycle is reported complete
    // at once.
    hasPendingReveal = false;
    currentState = DiceBoxState::Waiting;
    if (onAnimationCycleComplete) onAnimationCycleComplete();
}

void DiceBoxAnimationController::SyncToPhaseOnJoin(const std::string& phase, std::int64_t timeUntilNextRound,
                                                   std::int64_t) {
    ForceResetToCleanState();
    StopAllAnimations();
    ResetSoundFlags();
    ShowDice(false);
    ShowLid(false);
    const std::string lower = ToLower(phase);
    const bool afterResult = lower == "result" || lower == "nextround";
    // The value is the length of one idle loop, not a deadline: 6000 ms gives a loop of 5 s, which
    // repeats until another phase replaces it.
    if (afterResult && timeUntilNextRound > 2000) PlayIdle(0, std::max(0.5f, float(timeUntilNextRound) / 1000 - 1));
    else PlayIdle(0, idleDuration);
    currentState = DiceBoxState::Idle;
}

void DiceBoxAnimationController::OnBettingLocked() {
    using enum DiceBoxState;
    // A zoom already under way or finished is left alone, as is a box that is open or moving;
    // restarting would make the picture jump back.
    if (currentState != Hidden && currentState != Shaking && currentState != Idle && currentState != Waiting) return;
    StopAllAnimations();
    PlayZoomIn(0);
}

// Before the zoom, the reveal is noted in `hasPendingReveal` and the zoom in opens the box when it
// ends. During or after the zoom the box opens at once, cutting the zoom short. From Hidden the
// zoom is also hurried, 0.8 / 3 = 0.27 s. Once the box is opening or later, the call does nothing.
void DiceBoxAnimationController::RevealDiceResult() {
    using enum DiceBoxState;
    switch (currentState) {
    case Shaking:
    case Idle:
    case Waiting:
        hasPendingReveal = true;
        StopAllAnimations();
        return PlayZoomIn(0);
    case ZoomingIn:
    case ZoomedIn:
        hasPendingReveal = false;
        StopAllAnimations();
        return PlayOpen(0);
    case Hidden:
        hasPendingReveal = true;
        playbackSpeed = fastForwardSpeed;
        StopAllAnimations();
        return PlayZoomIn(0);
    default: return;
    }
}

void DiceBoxAnimationController::PlayShake(float from) {
    currentState = DiceBoxState::Shaking;
    playbackSpeed = 1;
    Sound(&AudioManager::PlayShake);
    Run(PlaySequence(shakeSequence, shakeDuration, false, false, from, [this] { PlayIdle(0, idleDuration); }));
}

// The loop has no end callback, so the idle phase never moves on by itself.
void DiceBoxAnimationController::PlayIdle(float from, float loopSeconds) {
    currentState = DiceBoxState::Idle;
    Run(PlaySequence(idleSequence, loopSeconds, true, false, from, {}));
}

void DiceBoxAnimationController::PlayZoomIn(float from) {
    currentState = DiceBoxState::ZoomingIn;
    Run(PlaySequence(zoomInSequence, zoomInDuration, false, false, from, [this] {
        currentState = DiceBoxState::ZoomedIn;
        if (!hasPendingReveal) return;
        hasPendingReveal = false;
        // A hurried zoom must not hurry the opening too: back at speed 1 it takes its full 2.3 s.
        playbackSpeed = 1;
        PlayOpen(0);
    }));
}

void DiceBoxAnimationController::PlayOpen(float from) {
    ShowLid(true);
    currentState = DiceBoxState::Opening;
    Run(PlayOpenCloseRange(0, holdOnFrame, openDuration, from, [this] {
        currentState = DiceBoxState::Open;
        Run(Hold(Scaled(holdOpenDuration)));
    }));
}

Routine DiceBoxAnimationController::Hold(float seconds) {
    co_await WaitRealtime(seconds);
    currentState = DiceBoxState::Closing;
    PlayClose(0);
}

void DiceBoxAnimationController::PlayClose(float from) {
    currentState = DiceBoxState::Closing;
    const int last = std::max(0, TotalOpenCloseFrames() - 1);
    // Starts one frame past the held one, so that frame is not played twice. With 80 base frames
    // the range is 52 to 79; a sequence too short for that closes on its last frame alone.
    Run(PlayOpenCloseRange(std::min(holdOnFrame + 1, last), last, closeDuration, from, [this] {
        // The zoom out draws on the base image alone, so a lid left on would cover it.
        ShowLid(false);
        PlayZoomOut(0);
    }));
}

void DiceBoxAnimationController::PlayZoomOut(float from) {
    currentState = DiceBoxState::ZoomingOut;
    // Zooming out is the zoom in sequence played backwards.
    Run(PlaySequence(zoomInSequence, zoomOutDuration, false, true, from, [this] {
        // The state must leave ZoomingOut before the stored round is started, or
        // StartAnimationCycleWithServerSync would store it again and return. The server time is
        // worked out now, so the wait counts: a round that began 2 s ago is joined 2 s into its
        // shake.
        currentState = DiceBoxState::Waiting;
        playbackSpeed = 1;
        if (onAnimationCycleComplete) onAnimationCycleComplete();
        if (!hasPendingRound) return;
        hasPendingRound = false;
        StartAnimationCycleWithServerSync(pendingRoundStartTimestamp, pendingBettingEndTimestamp,
                                          serverTimeOffset + LocalMs());
    }));
}

// Picks the frame from elapsed time, not by counting frames, so a slow device skips frames and
// still ends on time. With 20 frames, 0.4 s of 0.8 s gives index 10, or 9 when reversed.
// `sequence` is held by reference across the waits and must outlive the routine, as the member
// vectors do.
Routine DiceBoxAnimationController::PlaySequence(const std::vector<Sprite>& sequence, float duration, bool loop,
                                                 bool reverse, float from, Callback done) {
    // A phase without frames ends at once, so the chain goes on instead of stalling.
    if (sequence.empty()) {
        if (done) done();
        co_return;
    }
    isAnimating = true;
    const float scaled = Scaled(duration);
    const int count = int(sequence.size());
    float elapsed = from;
    int shown = -1;
    const auto draw = [&] {
        float progress = scaled > 0 ? elapsed / scaled : 1;
        // A loop keeps the fraction, so 1.25 becomes 0.25; a single run stops at 1, which the
        // clamp below turns into the last index.
        progress = loop ? progress - std::floor(progress) : Clamp01(progress);
        int index = std::clamp(int(std::floor(progress * float(count))), 0, count - 1);
        if (reverse) index = count - 1 - index;
        if (index != shown && baseImage) baseImage->SetSprite(sequence[std::size_t(index)]);
        shown = index;
    };
    draw();
    while (loop || elapsed < scaled) {
        co_await NextFrame();
        elapsed += Clock::RealDeltaTime();
        if (!loop && elapsed >= scaled) break;
        draw();
    }
    // Cleared before `done`, which may start the next phase and set it again.
    isAnimating = false;
    if (done) done();
}

void DiceBoxAnimationController::ShowOpenCloseFrame(int frame) {
    // A negative frame becomes a huge index here and fails both size tests. The two sequences are
    // tested apart, so a shorter lid sequence keeps its last sprite.
    const auto index = std::size_t(frame);
    if (baseImage && index < openCloseBaseSequence.size()) baseImage->SetSprite(openCloseBaseSequence[index]);
    if (topImage && index < openCloseTopSequence.size()) topImage->SetSprite(openCloseTopSequence[index]);
}

// Spreads the frames of the range evenly over the duration: for 0 to 51 in 2.3 s, 1.15 s gives
// frame 26. After clamping, the start must not lie above the end, since std::clamp needs ordered
// bounds.
Routine DiceBoxAnimationController::PlayOpenCloseRange(int startFrame, int endFrame, float duration, float from,
                                                       Callback done) {
    const int last = std::max(0, TotalOpenCloseFrames() - 1);
    startFrame = std::clamp(startFrame, 0, last);
    endFrame = std::clamp(endFrame, 0, last);
    isAnimating = true;
    const int frames = std::abs(endFrame - startFrame) + 1;
    // Triggers fire once per range, so the opening and the closing each begin with a fresh set.
    triggeredFrames.clear();
    const float scaled = Scaled(duration);
    float elapsed = from;
    int shown = -1;
    while (elapsed < scaled) {
        const int frame =
            std::clamp(startFrame + int(std::floor(Clamp01(elapsed / scaled) * float(frames))), startFrame, endFrame);
        if (frame != shown) {
            ShowOpenCloseFrame(frame);
            FireFrameTriggers(frame);
            shown = frame;
        }
        co_await NextFrame();
        elapsed += Clock::RealDeltaTime();
    }
    // The end frame is shown and fired here even when the last step jumped past it or the duration
    // is zero; if it was already fired, the set blocks a second time.
    ShowOpenCloseFrame(endFrame);
    FireFrameTriggers(endFrame);
    isAnimating = false;
    if (done) done();
}

void DiceBoxAnimationController::FireFrameTriggers(int frame) {
    if (!triggeredFrames.insert(frame).second) return;
    if (frame == boxOpenSoundFrame && !hasPlayedBoxOpenSound) {
        Sound(&AudioManager::PlayBoxOpen);
        hasPlayedBoxOpenSound = true;
    }
    if (frame == boxCloseSoundFrame && !hasPlayedBoxCloseSound) {
        Sound(&AudioManager::PlayBoxClose);
        hasPlayedBoxCloseSound = true;
    }
    if (frame == diceShowFrame) {
        ShowDice(true);
        if (onDiceShouldShow) onDiceShouldShow();
        Sound(&AudioManager::PlayDiceShow);
    }
    if (diceContainer) {
        if (frame >= diceScaleStartFrame && frame <= diceScaleEndFrame) {
            // From frame 40 to 51 the span is 11, so frame 45 gives t = 5 / 11; a curve value of
            // 0.5 then gives scale 1.15. A span below 1 counts as finished, which avoids dividing
            // by zero.
            const int span = diceScaleEndFrame - diceScaleStartFrame;
            const float t = span < 1 ? 1 : float(frame - diceScaleStartFrame) / float(span);
            const float shape = Clamp01(diceScaleCurve.Evaluate(t));
            diceContainer->SetScale(1 + (diceScaleTarget - 1) * shape);
        } else if (frame > diceScaleEndFrame && frame < diceHideFrame + diceScaleResetFrameOffset) {
            diceContainer->SetScale(diceScaleTarget);
        } else if (frame == diceHideFrame + diceScaleResetFrameOffset) {
            // By default this is frame 65 + 5 = 70, after the hide was requested, so the dice do
            // not shrink while still in view.
            diceContainer->SetScale(1);
        }
    }
    if (frame == diceHideFrame) {
        // Runs outside `running`, so StopAllAnimations does not stop a hide once it is requested.
        StartRoutine([this]() -> Routine {
            co_await NextFrame();
            ShowDice(false);
            if (onDiceShouldHide) onDiceShouldHide();
        });
    }
}

void DiscoLightController::Start() {
    if (lightColors.empty())
        lightColors = {{1, 0.2f, 0.2f, 1}, {0.2f, 1, 0.2f, 1}, {0.2f, 0.2f, 1, 1}, {1, 1, 0.2f, 1}, {1, 0.2f, 1, 1}};
}

void DiscoLightController::Update() {
    if (!light || lightColors.empty()) return;
    timer += Clock::DeltaTime();
    Color color = light->GetColor();
    if (timer >= colorChangeInterval) {
        timer = 0;
        // The first change goes to the second colour; the first one has its turn after the list
        // wraps round.
        currentColorIndex = (currentColorIndex + 1) % lightColors.size();
        const Color next = lightColors[currentColorIndex];
        color = {next.r, next.g, next.b, color.a};
    }
    // About one update in ten draws a new alpha between 0.53 and 1; the others keep the last one.
    if (Random::Value() < 0.1f) color.a = Random::Range(0.8f, 1.5f) / 1.5f;
    light->SetColor(color);
}

} // namespace Platform::Games::ML_JEVO
