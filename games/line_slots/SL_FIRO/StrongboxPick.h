#pragma once

#include "kit/line_slot/PickBonus.h"

namespace Platform::Games::SL_FIRO {

/// The vault's five strongboxes, opened one at a time. A picked box rattles until the server answers, swings open and
/// lets its prize rise; the box that holds nothing says "Game Over". Once it has opened, the vault closes 1.5 s later,
/// and so it does when all five have paid.
Kit::LineSlot::PickBonusOptions StrongboxPick();

} // namespace Platform::Games::SL_FIRO
