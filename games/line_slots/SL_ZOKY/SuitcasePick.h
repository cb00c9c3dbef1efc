#pragma once

#include "kit/line_slot/PickBonus.h"

namespace Platform::Games::SL_ZOKY {

/// The lounge's suitcases: six on the baggage belt, opened one at a time. A picked case springs its lid while the
/// server answers, and its amount shows once the lid has come to rest, in plain figures; the empty one says "game
/// over", and the total pops up with a bounce.
Kit::LineSlot::PickBonusOptions SuitcasePick();

} // namespace Platform::Games::SL_ZOKY
