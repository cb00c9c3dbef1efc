#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_VUQI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The oracle's symbols as the server numbers them: A, K, Q, J and ten, then the herb, the owl, the key, the gem and
/// the cat, then the moon that stands in for them, the crystal ball of the free spins and the oracle herself, whose
/// jackpot marks the whole grid. Its records are the template's; a result without "jackpot" or "freeSpin" has none.
enum SymbolId { cat = 9, wild, crystal, oracle };

} // namespace Platform::Games::SL_VUQI
