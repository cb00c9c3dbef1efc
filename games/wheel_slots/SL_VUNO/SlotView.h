#pragma once

#include "Messages.h"
#include "kit/reels/StripReels.h"

namespace Platform::Games::SL_VUNO {

/// The five main reels. A reel holds back before it stops when the reels before it show exactly two scatter wheels,
/// or exactly two ultra symbols.
class SlotView : public StripReels {
public:
    using StripReels::StripReels;

    /// Whether the reel anticipates on the matrix that the reels are landing on.
    bool Anticipates(int column) const;
    Routine Land(Matrix matrix, Landing landing) override;

protected:
    float StopDelay(int column, Landing landing) const override;
    Routine StopSingleReel(int column, Landing landing) override;
    /// A turbo stop waits for no steps of the reels; the others for three.
    int LeastCycles(int column) const override;

private:
    Landing currentLanding = Landing::Normal;
};

} // namespace Platform::Games::SL_VUNO
