#pragma once

#include "kit/line_slot/WheelSlot.h"

namespace Platform::Games::SL_ZIJO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The wheel slot, whose runs log the spins that each award adds.
class LanternSlot : public WheelSlot {
public:
    LanternSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions);

private:
    struct Runs : SlotRuns {
        using SlotRuns::SlotRuns;
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
    };
};

} // namespace Platform::Games::SL_ZIJO
