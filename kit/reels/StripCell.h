#pragma once

#include "engine/anim/RigGraphic.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// How fast a cell's frames play: at the rate that they were drawn for, unless a speed is given (each of n frames
/// shows for n / 24 / `speed` seconds) or the length of one pass (whatever the number of frames).
struct FramePace {
    float speed = 0;
    float passSeconds = 0;
    /// The frames play one pass and hold their last frame until the cell is uncovered, instead of looping.
    bool once = false;
    /// Seconds in which the symbol fades out under the frames.
    float symbolFade = 0.2f;
};

/// What one visible cell of `StripReels` can show of a win: a box behind its symbol, frames in the symbol's place, and
/// an amount over it.
class StripCell : public Component {
public:
    /// Each layer's node is placed as the cell is.
    struct Layers {
        Node &box, &frames, &amount;
    };

    StripCell(const Layers& layers, Image& symbol);

    /// In `look` when it is given.
    void EnableWinBox(const Sprite& look = {});
    void DisableWinBox() { winBox->SetActive(false); }
    /// Lets the symbol breathe, for one that has no frames.
    void Swell();
    /// Swells and dips the symbol `loops` times, 0.5 s each; `IsPulsing` until done.
    void Pulse(int loops);
    bool IsPulsing() const { return pulsing; }
    void Dim(Color tint) { symbol->tint = tint; }
    /// A line's amount over the cell, popping in from nothing, or standing at once.
    void ShowWinLineText(const std::string& text, bool pops = true);

    /// Fades the symbol out under the first frame of the sequence "win/ID", to play at that pace; false when the
    /// bundle has none. The frames stand at once, or fade in over `fadeIn` seconds as the symbol fades out.
    bool Cover(int symbolId, FramePace pace = {}, float fadeIn = 0);
    /// The same with the frames of `sequence`, whatever the symbol.
    bool Cover(std::string_view sequence, FramePace pace = {}, float fadeIn = 0);
    /// Whether a cell can be covered with `sequence`.
    static bool HasFrames(std::string_view sequence) { return !sequence.empty() && Assets::SequenceRate(sequence) > 0; }
    /// Plays a covered cell's frames so many times, or for so long, and then gives the symbol back: it stands again at
    /// once while the frames fade out over it in `uncoverDuration`.
    void PlayLoops(int loops);
    /// The frames start `startsAfter` seconds from now; the symbol comes back `seconds` from now.
    void PlayFor(float seconds, float startsAfter = 0);
    /// While its frames play; no longer once they fade out.
    bool IsCovered() const { return animation->GetNode().IsActiveSelf() && !uncovering; }
    float uncoverDuration = 0.2f;

    // A win animation readied first and started later, so that every winning cell of a pass starts in the same
    // frame. While a rig's animation is readied or plays, the rig stands in the symbol's place; at rest the cell shows
    // its symbol. `onFinished` is called at the end of every pass.

    /// The rig posed and still, in the skin when one is named; false, with an error for an animation that the rig
    /// lacks, when there is none. A rig is loaded again only when it differs from the last.
    bool StageSkeletalAnimation(int symbolId, const Rig& rig, const std::string& animationName,
                                const std::string& skinName, std::function<void()> onFinished, bool loop = false);
    /// The sequence over the symbol on its first frame, at `animationSpeed` when that is above 0 and else at the rate
    /// it was drawn for; false without frames, or while a rig stands in the symbol's place.
    bool StageFrameAnimation(const std::string& sequence, float animationSpeed, std::function<void()> onFinished,
                             bool loop = false);
    void StartStagedAnimation();
    /// Back to the symbol, fading it in over so long. A pass that ends without a loop does this by itself, unless
    /// `holdsPassEnd`.
    void StopWinAnimation(float fadeDuration = 0.2f);
    /// A staged pass that ends without a loop keeps its last frame, or the rig its last pose, until the cell is stopped
    /// or lowered.
    bool holdsPassEnd = false;
    bool IsSkeletalMode() const { return skeletalMode; }
    /// Fades the symbol, or the rig that stands in its place.
    void SetSymbolAlpha(float alpha, float duration = 0);

    /// The amount in the glyphs of the digit sheet "digits", tinted by the text's colour (plain text without the
    /// sheet): it grows in from 0.75 and fades in over `winTextFadeDuration`; one that shows already grows in again.
    void ShowWinText(double amount);
    /// Fades it out over so long, `winTextFadeDuration` when negative; at once when it is hidden already.
    void HideWinText(float fadeDuration = -1);
    void SetWinTextAlpha(float alpha);
    float winTextFadeDuration = 0.2f;
    /// False: the amount only fades in, at its own size, and one that stands whole already is left as it is.
    bool winTextGrows = true;

    /// Back to the bare symbol, at once.
    void Clear();
    /// The same, keeping its amount.
    void Lower();

private:
    void Uncover();
    void ShowFrames();
    void HideFrames();
    void FadeSymbol(float alpha, float seconds = 0.2f);
    void EndRig();

    Ref<Image> symbol;
    Ref<Node> winBox;
    Ref<ImageAnimation> animation;
    Ref<Label> winLineText;
    Ref<RigGraphic> skeletalGraphic;
    Rig appliedSkeleton;
    std::string stagedSkeletalAnimation;
    bool stagedSkeletalLoop = false;
    bool frameAnimationStaged = false;
    bool skeletalMode = false;
    std::function<void()> stagedOnFinished;
    bool glyphsReady = false;
    bool usesGlyphs = false;
    std::optional<int> loopTarget;
    Timer timeBox;
    Timer frameStart;
    bool pulsing = false;
    bool uncovering = false;
};

/// Shows a label with a pop from nothing.
void AnimateTextScaleAppear(Node& label);

} // namespace Kit
