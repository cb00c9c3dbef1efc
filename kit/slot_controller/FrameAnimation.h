#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

/// Pictures with the speed that they play at. Each shows for (their number / 24 / `AnimationSpeed`) seconds.
struct Frames {
    /// A sequence of the bundle, at the rate that it was drawn for; empty when there is none.
    static Frames Named(std::string_view sequence);
    float Delay() const { return float(textureArray.size()) / 24 / AnimationSpeed; }
    bool IsEmpty() const { return textureArray.empty(); }

    std::vector<Sprite> textureArray;
    float AnimationSpeed = 5;
};

/// Steps frames on the image of its node, in game time. Unlike `ImageAnimation` it has a rest picture to go back to,
/// borrows other sequences, and can be waited for. The first frame shows twice as long as the others. It stops when it
/// is disabled.
class FrameAnimation : public Component {
public:
    enum class State { NONE, PLAYING, PAUSED };

    /// Adds one to the image's node. The image's picture, or else the first frame, is the rest picture.
    static FrameAnimation& On(Image& image, Frames frames = {}, bool loop = true);
    FrameAnimation(Image& image, Frames frames, bool loop);

    /// Only rewinds what has not been stopped, even a run that has reached its end.
    void StartAnimation();
    void StopAnimation();
    void Restart();
    void PauseAnimation();
    void ResumeAnimation();
    /// Takes back its own frames and looping, and shows the rest picture.
    void ResetToFirstFrame();
    /// In place of whatever plays. Without frames it does nothing.
    void PlaySequence(const Frames& sequence, bool loop);
    void PlayEndSequence() { PlaySequence(EndSequence(), false); }
    float GetEndSequenceDuration() const { return EndSequence().Delay() * float(endTextureArray.size()); }

    bool IsPlaying() const { return isplaying; }
    WaitUntil UntilDone() const;
    /// From 0 to 1, and 0 again when a run has ended.
    float Progress() const;

    void SetAlpha(float alpha);
    Tween FadeAlpha(float alpha, float seconds);

    Frames frames;
    std::vector<Sprite> endTextureArray;
    bool doLoopAnimation;
    float delayBetweenLoop = 0;
    bool StartOnWake = false;
    /// Keeps the frame that it ends or is stopped on.
    bool holdAtLastFrame = false;
    /// Deactivates its node at the end of a single run.
    bool DestroyOnCompletion = false;

private:
    void Start() override;
    void OnEnable() override { Start(); }
    void OnDisable() override { StopAnimation(); }
    void Update() override;
    void Begin();
    void AnimationProcess();
    Frames EndSequence() const { return {endTextureArray, frames.AnimationSpeed}; }

    Ref<Image> rendererDelegate;
    Sprite OriginalSprite;
    Frames originalFrames;
    bool originalDoLoop;
    State currentAnimationState = State::NONE;
    bool isplaying = false;
    std::size_t indexOfTexture = 0;
    float untilNextStep = 0;
    Tween alphaTween;
};

} // namespace Kit::Controller
