/*
 * Steps an image through sprites by a countdown in game time. Update lowers the countdown and
 * calls AdvanceFrame until it is positive again, then draws the frame reached. At the end of a
 * pass AdvanceFrame loops or stops by itself for one phase, and leaves the choice to
 * EndPassOfPhase for two.
 */
#include "core/ui/widgets/ImageAnimation.h"

namespace Platform::Core {

void ImageAnimation::Awake() {
    if (StartOnWake) StartAnimation();
}

void ImageAnimation::OnEnable() {
    if (StartonShow) StartAnimation();
}

void ImageAnimation::StartAnimation() {
    if (textureArray.empty()) return;
    currentAnimationState = ImageState::NONE;
    indexOfTexture = 0;
    passes = 0;
    // The opening is skipped when it has no passes or no frames. If the loop has none either,
    // nothing starts and the image keeps its sprite.
    inLoopPhase = animationMode == AnimationMode::TWO_PHASE && (phase1LoopCount == 0 || phase2StartIndex < 1);
    if (inLoopPhase && !HasLoopPhase()) return;
    if (inLoopPhase) indexOfTexture = std::max(phase2StartIndex, 0);
    SetTextureOfIndex();
    untilNextFrame = CalculateFrameDelay();
    if (GetNode().IsActive()) currentAnimationState = ImageState::PLAYING;
}

// An animation that ended by itself is no longer PLAYING, so it keeps its last frame here.
void ImageAnimation::StopAnimation() {
    if (std::exchange(currentAnimationState, ImageState::NONE) == ImageState::PLAYING) RevertToInitialState();
}

void ImageAnimation::RevertToInitialState() {
    indexOfTexture = 0;
    passes = 0;
    inLoopPhase = false;
    SetTextureOfIndex();
}

float ImageAnimation::CalculateFrameDelay() const {
    // The floor keeps a zero or negative speed from dividing by zero; such a speed holds a frame
    // for 100 s.
    return 1 / std::max(inLoopPhase && useCustomSpeed ? phase2AnimationSpeed : AnimationSpeed, 0.01f);
}

void ImageAnimation::Update() {
    if (textureArray.empty()) currentAnimationState = ImageState::NONE;
    if (!IsPlaying()) return;
    // Delays are added to the countdown, so overshoot carries over. With 0.042 s left at 24 frames
    // a second, a hitch of 0.1 s gives -0.058, -0.016, then 0.026: two frames on, and just the
    // second is drawn.
    untilNextFrame -= Clock::DeltaTime();
    while (untilNextFrame <= 0 && IsPlaying()) AdvanceFrame();
    if (IsPlaying()) SetTextureOfIndex();
}

void ImageAnimation::AdvanceFrame() {
    const bool twoPhases = animationMode == AnimationMode::TWO_PHASE;
    // Exclusive: with phase2StartIndex 5 the opening shows frames 0 to 4 and the loop starts at 5.
    const int end = twoPhases && !inLoopPhase ? phase2StartIndex : FrameCount();
    if (indexOfTexture + 1 < end) {
        ++indexOfTexture;
        untilNextFrame += CalculateFrameDelay();
        return;
    }
    ++passes;
    if (twoPhases) EndPassOfPhase();
    else if (doLoopAnimation) BeginPass(0);
    else currentAnimationState = ImageState::NONE;
    // Update draws nothing once playing has ended, so the final frame is set here.
    if (!IsPlaying()) SetTextureOfIndex();
    // A copy, because the callback may replace itself.
    if (const auto report = onLoopComplete; report && !twoPhases) report(passes);
}

void ImageAnimation::EndPassOfPhase() {
    const int wanted = inLoopPhase ? phase2LoopCount : phase1LoopCount;
    if (wanted == forever || passes < wanted) {
        BeginPass(inLoopPhase ? phase2StartIndex : 0);
    } else if (!inLoopPhase && HasLoopPhase()) {
        inLoopPhase = true;
        passes = 0;
        BeginPass(phase2StartIndex);
    } else {
        currentAnimationState = ImageState::NONE;
    }
}

// The pause lengthens the first frame of the new pass, not the last of the old one: with a delay
// of 1 s at 24 frames a second it stays about 1.04 s.
void ImageAnimation::BeginPass(int frame) {
    indexOfTexture = std::clamp(frame, 0, FrameCount() - 1);
    untilNextFrame += CalculateFrameDelay() + std::max(delayBetweenLoop, 0.0f);
}

void ImageAnimation::SetTextureOfIndex() {
    if (!rendererDelegate) rendererDelegate = GetNode().Get<Image>();
    if (rendererDelegate && indexOfTexture < FrameCount())
        rendererDelegate->SetSprite(textureArray[std::size_t(indexOfTexture)]);
}

} // namespace Platform::Core
