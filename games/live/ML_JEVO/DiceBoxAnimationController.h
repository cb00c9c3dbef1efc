#pragma once

// The dice shaker, drawn from frame sequences on two images: the base, and the lid above the dice.
//
// The round presentation drives it: `StartAnimationCycleWithServerSync` when a round starts, `SyncToPhaseOnJoin` when
// the player joins a room, `OnBettingLocked` when betting closes and `RevealDiceResult` when the dice are known. It
// calls back when the dice should appear (`onDiceShouldShow`), when they should go (`onDiceShouldHide`) and when a
// cycle is over (`onAnimationCycleComplete`). Its clock is the server's: a round started some seconds ago is joined
// that far into its cycle, and a round that starts while the box is being opened waits until it is shut again, played
// faster. It runs in real time, so the game's time scale does not hold it.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

enum class DiceBoxState { Hidden, Shaking, Idle, ZoomingIn, ZoomedIn, Opening, Open, Closing, ZoomingOut, Waiting };

class DiceBoxAnimationController : public Component {
public:
    using Callback = std::function<void()>;

    void StartAnimationCycleWithServerSync(std::int64_t roundStartTimestamp, std::int64_t bettingEndTimestamp,
                                           std::int64_t currentServerTime);
    void SyncToPhaseOnJoin(const std::string& phase, std::int64_t timeUntilNextRound, std::int64_t serverTime);
    void OnBettingLocked();
    void RevealDiceResult();
    /// Shakes from the start, without the server's clock.
    void StartAnimationCycle();
    void ForceHide();
    void StopAllAnimations();
    void ForceResetToCleanState();

    void SetDiceShowCallback(Callback callback) { onDiceShouldShow = std::move(callback); }
    void SetDiceHideCallback(Callback callback) { onDiceShouldHide = std::move(callback); }
    void SetAnimationCycleCompleteCallback(Callback callback) { onAnimationCycleComplete = std::move(callback); }
    void ResetSoundFlags() { hasPlayedBoxOpenSound = hasPlayedBoxCloseSound = false; }

    DiceBoxState GetCurrentState() const { return currentState; }
    bool IsAnimating() const { return isAnimating; }
    float GetTotalCycleTime() const;
    int TotalOpenCloseFrames() const { return int(openCloseBaseSequence.size()); }
    float PlaybackSpeed() const { return playbackSpeed; }

    Ref<Image> baseImage, topImage;
    Ref<Node> topLayerContainer, diceContainer;
    std::vector<Sprite> shakeSequence, idleSequence, zoomInSequence, openCloseBaseSequence, openCloseTopSequence;

    float shakeDuration = 2.5f;
    float idleDuration = 4;
    float zoomInDuration = 0.8f;
    float openDuration = 2.3f;
    float holdOpenDuration = 2;
    float closeDuration = 1.5f;
    float zoomOutDuration = 0.9f;
    int holdOnFrame = 51;
    int diceShowFrame = 40;
    int diceHideFrame = 65;
    int boxOpenSoundFrame = 0;
    int boxCloseSoundFrame = 0;
    int diceScaleStartFrame = 40;
    int diceScaleEndFrame = 51;
    float diceScaleTarget = 1.3f;
    Curve diceScaleCurve{{{0, 0, 0, 3}, {0.5f, 0.88f, 1.2f, 0.4f}, {1, 1, 0.1f, 0}}};
    int diceScaleResetFrameOffset = 5;
    float fastForwardSpeed = 3;

private:
    void Awake() override;
    void OnDestroy() override { StopAllAnimations(); }

    static std::int64_t LocalMs() { return std::int64_t(Clock::RealTime() * 1000); }
    float Scaled(float duration) const { return duration / std::max(playbackSpeed, 0.01f); }
    void Run(Routine routine);
    void JumpToPhase(float elapsed);
    void ShowLid(bool shown);
    void ShowDice(bool shown);
    void ShowOpenCloseFrame(int frame);

    void PlayShake(float from);
    void PlayIdle(float from, float loopSeconds);
    void PlayZoomIn(float from);
    void PlayOpen(float from);
    void PlayClose(float from);
    void PlayZoomOut(float from);
    Routine Hold(float seconds);
    Routine PlaySequence(const std::vector<Sprite>& sequence, float duration, bool loop, bool reverse, float from,
                         Callback done);
    Routine PlayOpenCloseRange(int startFrame, int endFrame, float duration, float from, Callback done);
    void FireFrameTriggers(int frame);

    DiceBoxState currentState = DiceBoxState::Hidden;
    RoutineHandle running;
    bool isAnimating = false;
    float playbackSpeed = 1;
    std::int64_t serverTimeOffset = 0;
    Callback onDiceShouldShow, onDiceShouldHide, onAnimationCycleComplete;
    bool hasPlayedBoxOpenSound = false, hasPlayedBoxCloseSound = false;
    bool hasPendingRound = false;
    std::int64_t pendingRoundStartTimestamp = 0, pendingBettingEndTimestamp = 0;
    bool hasPendingReveal = false;
    std::set<int> triggeredFrames;
};

/// Turns a light through its colours, one every `colorChangeInterval` seconds, flickering its strength.
class DiscoLightController : public Component {
public:
    Ref<Image> light;
    std::vector<Color> lightColors;
    float colorChangeInterval = 2;

private:
    void Start() override;
    void Update() override;

    float timer = 0;
    std::size_t currentColorIndex = 0;
};

} // namespace Platform::Games::ML_JEVO
