#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TOKRA {

using namespace Kit;

/// Plays pictures on an image: all of them, once or in a loop, or an opening run a number of times followed by a
/// looping tail. It starts by itself when its node wakes and whenever it is shown.
class ImageAnimation : public Component {
public:
    enum class AnimationMode { SINGLE_PHASE, TWO_PHASE };
    enum class ImageState { NONE, PLAYING, PAUSED };

    explicit ImageAnimation(std::vector<Sprite> frames = {}) : textureArray(std::move(frames)) {}

    void StartAnimation();
    void StopAnimation();
    void RevertToInitialState();
    ImageState State() const { return currentAnimationState; }
    float FrameDelay() const { return delayBetweenAnimation; }

    std::vector<Sprite> textureArray;
    Ref<Image> rendererDelegate;
    bool doLoopAnimation = true;
    bool useDynamicFramerate = false;
    float dynamicLoopDuration = 1;
    bool StartOnWake = true;
    bool StartonShow = true;
    float idealFrameRate = 1.0f / 24;
    float AnimationSpeed = 5;
    float delayBetweenLoop = 0;
    AnimationMode animationMode = AnimationMode::SINGLE_PHASE;
    int phase2StartIndex = 0;
    /// -1 repeats forever; 0 skips the phase.
    int phase1LoopCount = 1;
    int phase2LoopCount = -1;
    bool useCustomSpeed = false;
    float phase2AnimationSpeed = 5;

    /// Single phase: after every pass, with the passes so far.
    Event<int> onLoopComplete;

private:
    void Awake() override;
    void Start() override { EnsureRenderer(); }
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override { StopAnimation(); }

    void EnsureRenderer();
    void CalculateFrameDelay();
    void SetTextureOfIndex();
    /// The wait before the next step, or none to end.
    std::optional<float> AdvanceFrame();
    std::optional<float> HandleTwoPhaseAnimation();
    Routine AnimationRoutine();

    ImageState currentAnimationState = ImageState::NONE;
    int indexOfTexture = 0;
    int currentLoopCount = 0;
    int currentPhase = 1;
    int phase1CurrentLoop = 0, phase2CurrentLoop = 0;
    float delayBetweenAnimation = 1.0f / 24;
    float loopDelay = 1.0f / 24;
    RoutineHandle routine;
};

} // namespace Platform::Games::SL_TOKRA
