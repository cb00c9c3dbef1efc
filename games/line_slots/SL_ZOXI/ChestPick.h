#pragma once

#include "kit/line_slot/PickBonus.h"

namespace Platform::Games::SL_ZOXI {

/// The cove's chests: five on the sand, opened one at a time. A picked chest rattles until the server answers, then
/// its prize rises out of it; the chest that holds nothing says "Game Over", and the bonus's whole win pops up.
Kit::LineSlot::PickBonusOptions ChestPick();

} // namespace Platform::Games::SL_ZOXI
