#pragma once

#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_MIVA {

using namespace Kit;
using namespace Kit::LineSlot;

/// The summit's own reel motion. All three strips loop down together from where they rest; a stopping strip jumps to
/// 200 above its rest and eases into place. A strip carries, above the cells, a run of pictures whose top three copy
/// the cells, so that each loop ends looking as it began.
class SummitReels : public Component {
public:
    static SummitReels& Build(Reels& reels);
    explicit SummitReels(Reels& reels);

    /// The loop of one strip, from where it is down to -`tweenHeight`, again and again.
    void InitializeTweening(int reel);
    /// Gives the landing.
    Tween StopTweening(int reel);
    void KillAllTweens();
    /// The landing of the last reel, once every reel has stopped.
    Tween LastTween() const { return alltweens.empty() ? Tween() : alltweens.back(); }
    bool IsTurning(int reel) const { return turning.at(std::size_t(reel)); }

    /// Where a strip rests with its cells in the window, and how far one loop takes it down.
    static constexpr float tweenStopPos = 0;
    const float tweenHeight;
    static constexpr float dropHeight = 200;
    static constexpr float loopSeconds = 0.45f, landingSeconds = 0.3f;

private:
    struct Strip {
        /// From just above the cells upwards.
        std::vector<Ref<Image>> pictures = {};
    };

    void Refresh(int reel);

    Ref<Reels> reels;
    std::vector<Ref<Node>> Slot_Transform;
    std::vector<Strip> strips;
    /// One per reel, in reel order.
    std::vector<Tween> alltweens;
    std::vector<bool> turning;
};

} // namespace Platform::Games::SL_MIVA
