#pragma once

#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_KAPI {

using namespace Kit;
using namespace Kit::LineSlot;

/// While the free-spin board shows: its two pairs of lamps blink in turn, and the reels stand in the run's frame.
class FreeSpinLights : public Component {
public:
    /// On the board, with lamps at its corners.
    static FreeSpinLights& Build(Node& board, Reels& reels);
    FreeSpinLights(Image& reelBG, std::array<Ref<Node>, 2> freeSpinBlinkObj);

    void FreeSpinBlinkAnim();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> reelBG;
    std::array<Ref<Node>, 2> freeSpinBlinkObj;
    Timer blinking;

    static constexpr float firstBlink = 0.2f, blinkStep = 0.15f;
};

} // namespace Platform::Games::SL_KAPI
