/*
 * Drives a panel's scale and its frame clip together through opening, cue and closing. The
 * constructor records the clip's settings and the panel's scale, closing overwrites the clip with
 * a reversed opening, and `Reset` restores the record. `ScaleUpAndPlay` resets first, so a panel
 * can reopen straight after a close.
 */
#include "PanelClipPlayback.h"

namespace Platform::Games::SL_ZEKU {

PanelClipPlayback::PanelClipPlayback(Node* panel, ImageAnimation* clip) : panel(panel), clip(clip) {
    // The scale at this moment becomes home, so the panel must not be shrunk when this is made.
    if (panel) homeScale = panel->Scale();
    if (!clip) return;
    clipFrames = clip->textureArray;
    clipMode = clip->animationMode;
    clipSpeed = clip->AnimationSpeed;
    clipLoops = clip->doLoopAnimation;
}

float PanelClipPlayback::FrameTime() const {
    if (!clip || clip->textureArray.empty()) return 0;
    // The whole clip's length grows with the square of its frame count: 60 frames at speed 5 show
    // for 0.5 seconds each. The floor on speed avoids a division by zero.
    return float(clip->textureArray.size()) / 24 / std::max(clip->AnimationSpeed, 0.01f);
}

int PanelClipPlayback::OpeningFrames() const { return clip ? clip->Phase2Start() : 0; }

float PanelClipPlayback::OpeningDuration() const {
    if (!clip) return 0;
    // The delay falls between passes only, so one pass adds none and three add two.
    const int loops = clip->phase1LoopCount;
    return FrameTime() * float(OpeningFrames()) * float(loops) + clip->delayBetweenLoop * float(std::max(loops - 1, 0));
}

bool PanelClipPlayback::HasOpeningPhase() const {
    // False while the reversed opening plays, as that runs in SINGLE_PHASE. A negative loop count
    // is refused because it would make the opening's duration negative.
    return clip && clip->animationMode == AnimationMode::TWO_PHASE && !clip->textureArray.empty() &&
           clip->phase1LoopCount >= 0;
}

void PanelClipPlayback::StopClip() const {
    if (clip) clip->StopAnimation();
}

void PanelClipPlayback::StartClip() const {
    if (clip) clip->StartAnimation();
}

void PanelClipPlayback::Reset() {
    scaleTween.Kill();
    // The clip is touched only when its frames were swapped, so a clip still on its own frames
    // isn't stopped here.
    if (clip && clip->textureArray != clipFrames) {
        clip->StopAnimation();
        clip->textureArray = clipFrames;
        clip->animationMode = clipMode;
        clip->doLoopAnimation = clipLoops;
        clip->AnimationSpeed = clipSpeed;
    }
    if (panel) panel->SetScale(homeScale);
}

Routine PanelClipPlayback::ScaleUpAndPlay(float duration, int earlyStartFrames) {
    Reset();
    if (clip) clip->RevertToInitialState();
    if (!panel || duration <= 0) {
        StartClip();
        co_return;
    }
    panel->SetScale(0);
    scaleTween = Tweens::Scale(*panel, homeScale, duration).SetEase(Ease::OutBack);
    // With a duration of 1 second, frames of 0.1 and 2 early frames, the clip starts after 0.8. A
    // lead as long as the scale-up starts it at once.
    const float untilClip = duration - FrameTime() * float(std::max(earlyStartFrames, 0));
    if (untilClip > 0) co_await Wait(untilClip);
    StartClip();
    // The tween may already have finished during the wait, for instance with no early frames.
    if (scaleTween.IsActive()) co_await scaleTween;
    scaleTween = {};
    if (panel) panel->SetScale(homeScale);
}

Routine PanelClipPlayback::WaitForOpeningCue(int leadFrames, float timeoutMargin, std::string ownerTag) const {
    if (!HasOpeningPhase()) co_return;
    // A 24-frame opening with a lead of 2 gives frame 22; a lead longer than the opening gives
    // frame 0.
    const int cue = std::max(OpeningFrames() - std::max(leadFrames, 0), 0);
    const float limit = OpeningDuration() + timeoutMargin;
    // A picture that is not one of the clip's frames counts as before the cue.
    const bool reached = co_await WaitUntil([this, cue] { return clip && clip->CurrentFrame() >= cue; }, limit);
    if (!reached) Log::Warning("[{}] The panel clip never reached its cue frame — carrying on anyway.", ownerTag);
}

void PanelClipPlayback::PlayOpeningReversed() const {
    if (!clip || clipFrames.empty() || clip->phase2StartIndex < 0) return;
    // The cap keeps the iterator offset below from going under zero when the phase index lies past
    // the clip's end.
    const int opening = std::min(clip->phase2StartIndex, int(clipFrames.size()));
    if (opening == 0) return;
    clip->StopAnimation();
    // For 60 frames and an opening of 24 this skips 36 from the back and copies frames 23 down to
    // 0.
    clip->textureArray.assign(clipFrames.rbegin() + std::ptrdiff_t(clipFrames.size() - opening), clipFrames.rend());
    clip->animationMode = AnimationMode::SINGLE_PHASE;
    clip->doLoopAnimation = false;
    // Frame time depends on the array's size, so the speed shrinks with it: 5 becomes 2 for 24 of
    // 60 frames, and each still shows for 0.5 seconds.
    clip->AnimationSpeed = clipSpeed * float(opening) / float(clipFrames.size());
    clip->StartAnimation();
}

Tween PanelClipPlayback::ReverseAndScaleDown(float duration) {
    PlayOpeningReversed();
    // The reversed clip has already started, so a missing panel or duration drops only the
    // scale-down.
    if (!panel || duration <= 0) return {};
    scaleTween.Kill();
    scaleTween = Tweens::Scale(*panel, 0, duration).SetEase(Ease::Linear);
    return scaleTween;
}

ImageAnimation& PanelClip(Node& panel) {
    Image& ring =
        Picture(panel, "Clip", {.size = {1240, 1240}, .sprite = "fx/ring", .color = Assets::GetColor("accent")});
    ring.GetNode().SetSiblingIndex(0);
    ImageAnimation& clip = ImageAnimation::On(ring, Frames::Named("panel-clip"));
    clip.animationMode = AnimationMode::TWO_PHASE;
    clip.phase2StartIndex = PanelClipPlayback::openingFrames;
    clip.phase1LoopCount = 1;
    clip.phase2LoopCount = -1;
    return clip;
}

} // namespace Platform::Games::SL_ZEKU
