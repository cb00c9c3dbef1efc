/*
 * Shows an animated banner over the middle of a golden streak and leaves it up until FadeOut is
 * called, so that the wheel can play in between.
 */
#include "InARowBanner.h"

#include "FrameFades.h"

namespace Platform::Games::SL_PEXU {

InARowBanner& InARowBanner::Build(Node& parent, SlotController& reels, AudioController& audio) {
    InARowBanner& self = parent.Add<InARowBanner>();
    self.reels = reels;
    self.audio = audio;
    self.banner = ImageAnimation::On(Picture(parent, "InARow", {.size = {760, 140}}));
    self.banner->GetNode().SetActive(false);
    return self;
}

Routine InARowBanner::TriggerFeature(GoldenSymbols streak) {
    const Frames frames = Frames::Named(fmt::format("in-a-row/{}", streak.count));
    if (frames.IsEmpty()) {
        Log::Error("Invalid feature count: {}", streak.count);
        co_return;
    }
    const auto cellAt = [&](int index) {
        return index < std::ssize(streak.positions) ? reels->At({streak.row, streak.positions[index]}) : nullptr;
    };
    // An odd count gives the same cell twice, an even one the two middle cells: for 3 both indices
    // are 1, for 4 they are 1 and 2, and the banner stands halfway between. A position that is
    // missing or off the board means no banner.
    const SlotCell* left = cellAt((streak.count - 1) / 2);
    const SlotCell* right = cellAt(streak.count / 2);
    if (!left || !right) co_return;

    audio->Play("inarow");
    banner->GetNode().SetWorldPosition((left->GetNode().WorldPosition() + right->GetNode().WorldPosition()) / 2.0f);
    banner->GetNode().SetActive(true);
    banner->PlaySequence(frames, true);
    co_await FadeFramesIn(*banner, fade, 0.5f);
    co_await Wait(1.8f);
}

void InARowBanner::FadeOut() { FadeFramesOut(*banner, fade, 0.5f); }

} // namespace Platform::Games::SL_PEXU
