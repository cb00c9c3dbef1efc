#pragma once

#include "kit/line_slot/WheelSlot.h"

namespace Platform::Games::SL_ZIJO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The wheel slot, which logs the spins that each award adds.
class LanternSlot : public WheelSlot {
public:
    using WheelSlot::WheelSlot;

private:
    Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
};

} // namespace Platform::Games::SL_ZIJO
