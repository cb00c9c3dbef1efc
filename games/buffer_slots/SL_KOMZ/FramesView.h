#pragma once

#include "Messages.h"
#include "kit/buffer_reels/BufferReels.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_KOMZ {

/// The frames of free games over the reels: blue (1), purple (2) and orange (3), each set only from the server's
/// records, and the orbs that open into prizes on their cells. Every routine ends at once when there is nothing to
/// show. It plays "frame-effect", "orb-reveal" and "orb-prize".
class FramesView : public Component {
public:
    FramesView(BufferReels& reels, GameAudio& audio);

    void ResetAll();
    /// Frames where the levels are above 0, by reel and row.
    Routine ShowFrames(Matrix levels);
    /// Every change that is not an orange hit; a level of 0 takes the frame away.
    Routine ApplyChanges(std::vector<FrameChange> changes);
    /// Each orange hit opens a blue orb into its cash, all at once.
    Routine RevealHits(std::vector<FrameChange> changes);
    /// Orbs and amounts go; frames stay.
    void HideHitAmounts();
    /// The prizes' orbs, in their colours, all at once.
    Routine PopInOrbs(std::vector<EndPrize> prizes);
    /// `shown` runs as the amount appears; the routine ends `PrizeHold` later.
    Routine RevealOrb(EndPrize prize, std::function<void()> shown = {});
    float PrizeHold() const { return std::max(prizeHold, 0.0f); }

    float frameEffectSpeed = 20;
    float orbRevealFallback = 1;
    float orbFadeDuration = 0.3f;
    float prizeHold = 1;
    float orbPopDuration = 0.4f;
    float orbPopOvershoot = 1.7f;
    float prizeScaleInDuration = 0.3f;

    /// The level that a cell shows, for a look from outside.
    int LevelAt(int cell) const;

private:
    struct FrameCell {
        Ref<Image> frame, effect, orb;
        Ref<ImageAnimation> effectAnimation, orbAnimation;
        SpriteDigits prize;
        int level = 0;
    };

    FrameCell* GetCell(int position);
    Routine SetFrames(std::vector<std::pair<int, int>> levels);
    void SetFrame(FrameCell& cell, int level);
    void HideOrb(FrameCell& cell);
    /// Orbs that open together are heard as one: a cue sounds at most once a frame.
    void PlayOncePerFrame(const std::string& cue);

    Ref<BufferReels> reels;
    Ref<GameAudio> audio;
    Ref<Node> layer;
    std::vector<FrameCell> cells;
    std::map<std::string, std::uint64_t> heardAtFrame;
};

} // namespace Platform::Games::SL_KOMZ
