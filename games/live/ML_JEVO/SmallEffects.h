#pragma once

// Small looks of the room that run by themselves once they are on a node: a frame animation and a picture that pops
// in, stays, fades and comes again. The touch ripple and the ticker are the live rooms' own (kit/live_room).

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

enum class ImageState { NONE, PLAYING, PAUSED };

/// Shows its pictures one after another on an image, and stops when it is disabled.
class ImageAnimation : public Component {
public:
    explicit ImageAnimation(std::vector<Sprite> frames = {}) : textureArray(std::move(frames)) {}

    /// The first one created in the scene.
    static ImageAnimation* Instance();

    void StartAnimation();
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    /// Shows the first frame.
    void RevertToInitialState();
    /// Shows the current frame.
    void SetTextureOfIndex();
    ImageState State() const { return currentAnimationState; }
    float FrameDelay() const { return delayBetweenAnimation; }

    std::vector<Sprite> textureArray;
    /// By default the image on its own node.
    Ref<Image> rendererDelegate;
    bool doLoopAnimation = true;
    bool StartOnCreate = false;
    bool StartonShow = false;
    float idealFrameRate = 1.0f / 24;
    float AnimationSpeed = 5;
    float delayBetweenLoop = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override;
    void Show(int index);
    void Step();
    void Schedule(float delay);

    ImageState currentAnimationState = ImageState::NONE;
    int indexOfTexture = 0;
    float delayBetweenAnimation = 0;
    Timer pendingStep;
};

/// Pops its node in, keeps it, fades it out and starts again, for as long as it is enabled.
class ImagePopupTween : public Component {
public:
    float popScale = 1.15f;
    float popTime = 0.2f;
    float visibleTime = 2.5f;
    float fadeTime = 0.4f;
    float loopDelay = 2;

private:
    void OnEnable() override;
    void OnDisable() override { loopTween.Kill(); }

    Tween loopTween;
};

} // namespace Platform::Games::ML_JEVO
