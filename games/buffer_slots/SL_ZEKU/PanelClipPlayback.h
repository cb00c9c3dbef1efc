#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_ZEKU {

/// A panel that opens in step with its frame clip: it scales up while the clip starts a few frames before the end of
/// the scale-up, its owner can wait until the clip's opening reaches a cue frame, and it closes by playing the opening
/// backwards while it scales down. A reset puts the clip's frames, mode, looping, speed and the panel's scale back as
/// they were when this was made. Either part may be missing.
class PanelClipPlayback {
public:
    static constexpr int openingFrames = 24;

    PanelClipPlayback() = default;
    PanelClipPlayback(Node* panel, ImageAnimation* clip);

    /// Ends when the panel has reached its home scale.
    Routine ScaleUpAndPlay(float duration, int earlyStartFrames);
    /// Ends when the opening shows the frame `leadFrames` before its end, or after the opening's length and
    /// `timeoutMargin` with a warning that names `ownerTag`.
    Routine WaitForOpeningCue(int leadFrames, float timeoutMargin, std::string ownerTag) const;
    /// The reversed opening, and the scale-down, whose tween it gives; none without a panel or a duration.
    Tween ReverseAndScaleDown(float duration);
    void StopClip() const;
    void StartClip() const;
    void Reset();

    /// Of one frame of the clip: frames / 24 / speed.
    float FrameTime() const;
    float OpeningDuration() const;
    bool HasOpeningPhase() const;

private:
    int OpeningFrames() const;
    void PlayOpeningReversed() const;

    Ref<Node> panel;
    Ref<ImageAnimation> clip;
    Vec2 homeScale{1, 1};
    std::vector<Sprite> clipFrames;
    AnimationMode clipMode = AnimationMode::SINGLE_PHASE;
    float clipSpeed = 5;
    bool clipLoops = true;
    Tween scaleTween;
};

/// The clip of a celebration panel, behind everything on it: a ring that bursts open ("panel-clip", its first
/// `openingFrames` frames) and then pulses.
ImageAnimation& PanelClip(Node& panel);

} // namespace Platform::Games::SL_ZEKU
