#pragma once

#include "kit/line_slot/WheelSlot.h"

namespace Platform::Games::SL_HOTU {

using namespace Kit;
using namespace Kit::LineSlot;

/// Offers every win of a manual spin to the server's double-up. The player is not asked, and nothing waits for the
/// answer: it is shown whenever it comes.
class GambleSlot : public WheelSlot {
public:
    GambleSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions)
        : WheelSlot(cabinet, std::move(options), wheelOptions) {
        reelSteps = std::make_unique<ReelSteps>(*this);
    }

private:
    void Awake() override;

    struct ReelSteps : ReelsOf<GambleSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    /// The wheel's prizes are written at the bet as the bonus starts, whatever max bet has left on them.
    Routine PlayBonus() override;
    Routine Tail() override;
};

} // namespace Platform::Games::SL_HOTU
