#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Flips an image through frames, in game time: as one phase, or as an opening followed by a loop.
class ImageAnimation : public Component {
public:
    enum class AnimationMode { SINGLE_PHASE, TWO_PHASE };
    enum class ImageState { NONE, PLAYING };
    static constexpr int forever = -1;

    explicit ImageAnimation(std::vector<Sprite> frames = {}) : textureArray(std::move(frames)) {}

    /// From the beginning. On an inactive node it only shows the first frame.
    void StartAnimation();
    /// Shows the first frame, if it was playing.
    void StopAnimation();
    /// Back to the first frame, without stopping.
    void RevertToInitialState();
    bool IsPlaying() const { return currentAnimationState == ImageState::PLAYING; }
    int FrameIndex() const { return indexOfTexture; }

    std::vector<Sprite> textureArray;
    /// By default the image on its own node.
    Ref<Image> rendererDelegate;
    bool StartOnWake = false;
    bool StartonShow = false;
    /// Frames a second.
    float AnimationSpeed = 24;
    float delayBetweenLoop = 0;
    AnimationMode animationMode = AnimationMode::SINGLE_PHASE;

    // One phase
    bool doLoopAnimation = true;
    /// With the number of passes so far.
    std::function<void(int)> onLoopComplete;

    // Two phases
    int phase2StartIndex = 0;
    int phase1LoopCount = 1;
    int phase2LoopCount = forever;
    bool useCustomSpeed = false;
    float phase2AnimationSpeed = 24;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    void Update() override;

    int FrameCount() const { return int(textureArray.size()); }
    bool HasLoopPhase() const { return phase2LoopCount != 0 && phase2StartIndex < FrameCount(); }
    float CalculateFrameDelay() const;
    void AdvanceFrame();
    void EndPassOfPhase();
    void BeginPass(int frame);
    void SetTextureOfIndex();

    ImageState currentAnimationState = ImageState::NONE;
    int indexOfTexture = 0;
    bool inLoopPhase = false;
    /// Of the present phase.
    int passes = 0;
    float untilNextFrame = 0;
};

} // namespace Platform::Core
