/*
 * Steps an image through pictures by counting down a delay in `Update` and showing the next
 * picture at zero. Two values carry a run: the state tells whether it may be started, paused or
 * stopped, and `isplaying` whether pictures are still to come. They part when a single run ends
 * without holding its frame: the state stays PLAYING, so only a stop, or a sequence played over
 * it, lets it run again.
 */
#include "kit/slot_controller/FrameAnimation.h"

namespace Kit::Controller {

Frames Frames::Named(std::string_view sequence) {
    Frames frames{Assets::FindSequence(sequence)};
    // Makes `Delay` one over the rate: 12 pictures at 30 a second give a speed of 15, and 12 / 24
    // / 15 is 1/30.
    if (!frames.IsEmpty())
        frames.AnimationSpeed = float(frames.textureArray.size()) / 24 * Assets::SequenceRate(sequence);
    return frames;
}

FrameAnimation& FrameAnimation::On(Image& image, Frames frames, bool loop) {
    // Comes before the constructor, which takes the image's picture as the rest picture.
    if (!image.GetSprite() && !frames.IsEmpty()) image.SetSprite(frames.textureArray.front());
    return image.GetNode().Add<FrameAnimation>(image, std::move(frames), loop);
}

FrameAnimation::FrameAnimation(Image& image, Frames own, bool loop)
    : frames(own), doLoopAnimation(loop), rendererDelegate(image), OriginalSprite(image.GetSprite()),
      originalFrames(std::move(own)), originalDoLoop(loop) {}

void FrameAnimation::Start() {
    if (StartOnWake) StartAnimation();
}

void FrameAnimation::StartAnimation() {
    indexOfTexture = 0;
    if (currentAnimationState == State::NONE && !frames.IsEmpty()) Begin();
}

void FrameAnimation::Restart() {
    StopAnimation();
    StartAnimation();
}

void FrameAnimation::PlaySequence(const Frames& sequence, bool loop) {
    if (sequence.IsEmpty()) return;
    frames = sequence;
    doLoopAnimation = loop;
    Begin();
}

// The index stays at 0, so the first step shows the first picture again; later loops show it once.
void FrameAnimation::Begin() {
    indexOfTexture = 0;
    rendererDelegate->SetSprite(frames.textureArray.front());
    currentAnimationState = State::PLAYING;
    isplaying = true;
    untilNextStep = frames.Delay();
}

void FrameAnimation::StopAnimation() {
    if (std::exchange(currentAnimationState, State::NONE) == State::NONE) return;
    isplaying = false;
    if (!holdAtLastFrame && rendererDelegate) rendererDelegate->SetSprite(OriginalSprite);
}

// `isplaying` stays on, so `UntilDone` waits through a pause.
void FrameAnimation::PauseAnimation() {
    if (currentAnimationState == State::PLAYING) currentAnimationState = State::PAUSED;
}

void FrameAnimation::ResumeAnimation() {
    if (currentAnimationState != State::PAUSED) return;
    currentAnimationState = State::PLAYING;
    untilNextStep = frames.Delay();
}

void FrameAnimation::ResetToFirstFrame() {
    indexOfTexture = 0;
    frames = originalFrames;
    doLoopAnimation = originalDoLoop;
    // A run under way goes on with the restored frames, but without any the next step's `at` would
    // throw.
    if (frames.IsEmpty()) StopAnimation();
    rendererDelegate->SetSprite(OriginalSprite);
}

void FrameAnimation::Update() {
    if (!isplaying || currentAnimationState != State::PLAYING) return;
    // The delay is added to what is left, so no time is lost: at a delay of 0.1, a tick of 0.25
    // from 0.1 takes two steps and leaves 0.05.
    untilNextStep -= Clock::DeltaTime();
    while (isplaying && untilNextStep <= 0) AnimationProcess();
}

void FrameAnimation::AnimationProcess() {
    rendererDelegate->SetSprite(frames.textureArray.at(indexOfTexture));
    untilNextStep += frames.Delay();
    if (++indexOfTexture < frames.textureArray.size()) return;
    indexOfTexture = 0;
    untilNextStep += delayBetweenLoop;
    isplaying = doLoopAnimation;
    if (doLoopAnimation) return;
    // NONE makes a later stop do nothing, which keeps the last frame on show.
    if (holdAtLastFrame) currentAnimationState = State::NONE;
    else if (DestroyOnCompletion) GetNode().SetActive(false);
}

WaitUntil FrameAnimation::UntilDone() const {
    // The wait also ends when the component is gone; a loop holds it until stopped.
    return WaitWhile([self = Ref(this)] { return self && self->isplaying; });
}

// The index is that of the next picture: with the second of four on show it gives 0.5.
float FrameAnimation::Progress() const {
    return frames.IsEmpty() ? 0 : float(indexOfTexture) / float(frames.textureArray.size());
}

void FrameAnimation::SetAlpha(float alpha) {
    alphaTween.Kill();
    rendererDelegate->SetAlpha(alpha);
}

Tween FrameAnimation::FadeAlpha(float alpha, float seconds) {
    alphaTween.Kill();
    return alphaTween = Tweens::Fade(*rendererDelegate, alpha, seconds);
}

} // namespace Kit::Controller
