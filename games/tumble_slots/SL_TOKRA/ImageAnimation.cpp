/*
 * Steps an image through a list of sprites with a single routine. `StartAnimation` resets the
 * counters, shows the first frame and launches the routine; each `AdvanceFrame` shows one frame
 * and returns the wait before the next, or nothing to end. Two-phase playback branches off into
 * `HandleTwoPhaseAnimation`. Delays are worked out at the start and on entering phase two, so a
 * speed changed in between has no effect until then.
 */
#include "ImageAnimation.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr float shortestDelay = 0.016f;

} // namespace

void ImageAnimation::Awake() {
    EnsureRenderer();
    if (StartOnWake) StartAnimation();
}

void ImageAnimation::OnEnable() {
    EnsureRenderer();
    if (StartonShow) StartAnimation();
}

void ImageAnimation::EnsureRenderer() {
    if (!rendererDelegate) rendererDelegate = GetNode().Get<Image>();
}

void ImageAnimation::StartAnimation() {
    EnsureRenderer();
    if (textureArray.empty() || !rendererDelegate) return;
    // Ends a run under way, so that two routines never advance the same index, as when waking and
    // showing both start it.
    routine.Stop();
    indexOfTexture = 0;
    currentLoopCount = 0;
    currentPhase = 1;
    phase1CurrentLoop = phase2CurrentLoop = 0;
    currentAnimationState = ImageState::PLAYING;
    SetTextureOfIndex();
    // The phase is set before `CalculateFrameDelay`, which picks its speed and frame count by it.
    if (animationMode == AnimationMode::TWO_PHASE && phase1LoopCount == 0) {
        currentPhase = 2;
        indexOfTexture = phase2StartIndex;
    }
    CalculateFrameDelay();
    if (GetNode().IsActive()) routine = StartRoutine(AnimationRoutine());
}

void ImageAnimation::StopAnimation() {
    routine.Stop();
    // A run that ended by itself is already at NONE, so it keeps its last frame here, even when
    // the node is hidden.
    if (currentAnimationState == ImageState::NONE) return;
    const int shown = std::exchange(indexOfTexture, 0);
    if (shown != 0) SetTextureOfIndex();
    currentAnimationState = ImageState::NONE;
    currentPhase = 1;
    currentLoopCount = phase1CurrentLoop = phase2CurrentLoop = 0;
}

// Neither the state nor the routine is touched: a run under way carries on from the first frame.
void ImageAnimation::RevertToInitialState() {
    indexOfTexture = 0;
    SetTextureOfIndex();
    currentPhase = 1;
    currentLoopCount = phase1CurrentLoop = phase2CurrentLoop = 0;
}

void ImageAnimation::SetTextureOfIndex() {
    if (!rendererDelegate || indexOfTexture < 0 || indexOfTexture >= int(textureArray.size())) return;
    const Sprite& frame = textureArray[std::size_t(indexOfTexture)];
    if (rendererDelegate->GetSprite() != frame) rendererDelegate->SetSprite(frame);
}

void ImageAnimation::CalculateFrameDelay() {
    const int count = int(textureArray.size());
    if (count == 0) {
        delayBetweenAnimation = 1.0f / 24;
        return;
    }
    const bool twoPhase = animationMode == AnimationMode::TWO_PHASE;
    // The duration is shared among the frames of the current phase. With 20 frames, a phase two
    // start of 5 and a duration of 1, phase one waits 0.2 per frame and phase two 1/15.
    if (useDynamicFramerate && dynamicLoopDuration > 0) {
        int frames = count;
        if (twoPhase && currentPhase == 2) frames = count - (phase2StartIndex < count ? phase2StartIndex : 0);
        else if (twoPhase && phase2StartIndex >= 1) frames = phase2StartIndex;
        delayBetweenAnimation = frames < 1 ? 1.0f / 24 : dynamicLoopDuration / float(frames);
    } else {
        float speed = twoPhase && useCustomSpeed && currentPhase == 2 ? phase2AnimationSpeed : AnimationSpeed;
        if (speed <= 0) speed = 0.001f;
        // The delay grows with the number of frames: at the default rate and speed, 12 frames give
        // 12 / 24 / 5 = 0.1 each, and 24 frames give 0.2.
        delayBetweenAnimation = idealFrameRate * float(count) / speed;
        if (delayBetweenAnimation <= 0) delayBetweenAnimation = 0.05f;
    }
    delayBetweenAnimation = std::max(delayBetweenAnimation, shortestDelay);
    loopDelay = delayBetweenLoop > 0 ? std::max(delayBetweenAnimation + delayBetweenLoop, shortestDelay)
                                     : delayBetweenAnimation;
}

Routine ImageAnimation::AnimationRoutine() {
    // `StartAnimation` has already shown a frame, so the wait comes before the first step.
    co_await Wait(delayBetweenAnimation);
    while (currentAnimationState == ImageState::PLAYING) {
        const std::optional<float> next = AdvanceFrame();
        // A listener of `onLoopComplete` may stop the animation during the step, hence the second
        // look at the state.
        if (!next || currentAnimationState != ImageState::PLAYING) co_return;
        co_await Wait(*next);
    }
}

std::optional<float> ImageAnimation::AdvanceFrame() {
    if (textureArray.empty() || currentAnimationState != ImageState::PLAYING) return std::nullopt;
    SetTextureOfIndex();
    ++indexOfTexture;
    if (animationMode == AnimationMode::TWO_PHASE) return HandleTwoPhaseAnimation();
    if (indexOfTexture < int(textureArray.size())) return delayBetweenAnimation;
    indexOfTexture = 0;
    onLoopComplete.Raise(++currentLoopCount);
    if (doLoopAnimation) return loopDelay;
    // The last frame stays.
    currentAnimationState = ImageState::NONE;
    return std::nullopt;
}

std::optional<float> ImageAnimation::HandleTwoPhaseAnimation() {
    // The index already points past the frame just shown. With a start index of 5 and two passes,
    // the first arrival at 5 goes back to 0 and the second enters phase two.
    if (currentPhase == 1 && indexOfTexture >= phase2StartIndex) {
        ++phase1CurrentLoop;
        if (phase1LoopCount == -1 || phase1CurrentLoop < phase1LoopCount) {
            indexOfTexture = 0;
            return loopDelay;
        }
        indexOfTexture = phase2StartIndex;
        currentPhase = 2;
        CalculateFrameDelay();
        if (phase2LoopCount == 0) {
            currentAnimationState = ImageState::NONE;
            return std::nullopt;
        }
        return loopDelay;
    }
    if (currentPhase == 2 && indexOfTexture >= int(textureArray.size())) {
        ++phase2CurrentLoop;
        if (phase2LoopCount != -1 && phase2CurrentLoop >= phase2LoopCount) {
            currentAnimationState = ImageState::NONE;
            return std::nullopt;
        }
        indexOfTexture = phase2StartIndex;
        return loopDelay;
    }
    return delayBetweenAnimation;
}

} // namespace Platform::Games::SL_TOKRA
