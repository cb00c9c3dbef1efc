#pragma once

#include "kit/line_slot/PickBonus.h"

namespace Platform::Games::SL_PAVU {

/// The forge's strongboxes: six iron boxes in a row on the anvil stone, opened one at a time. A picked box rattles once
/// while the server answers; its prize rises out of it in two decimals, the empty one says "game Over", and the bonus's
/// total pops up in plain figures.
Kit::LineSlot::PickBonusOptions StrongboxPick();

} // namespace Platform::Games::SL_PAVU
