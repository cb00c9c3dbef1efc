#pragma once

#include "Messages.h"
#include "kit/buffer_reels/BufferReels.h"

namespace Platform::Games::SL_LOFA {

/// The buffer-row reels, held back by two rules: the drums (free-spins symbols) on every near-miss reel hold the
/// reels after them until the trigger is complete, and two bells so far hold each later reel.
class SlotView final : public BufferReels {
public:
    using BufferReels::BufferReels;

    FeatureConfig features;

    /// A winning symbol's frames at 20, the sandbell's at 60.
    Frames WinFrames(int column, int row, int id) const override;

private:
    std::set<int> ComputeAnticipatedReels(const Matrix& result) const override;
};

} // namespace Platform::Games::SL_LOFA
