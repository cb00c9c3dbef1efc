#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_OKRU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The rally's symbols as the server numbers them: the medallion, K, Q and J, the candidate, the flag, the campaign
/// plane and the newspaper, then the joker of free spins, the wild and the ORVEL spin.
enum SymbolId { medallion, candidate = 4, newspaper = 7, joker, wild, orvel, symbolCount };

namespace Wire {

/// The free spins of every result, under "features": whether this spin awards a run, how many spins the run has, and
/// whether this spin awards ORVEL spins, which count only during a run.
struct FreeSpin {
    bool isFreeSpin = false;
    int count = 0;
    bool isOrvelSpin = false;
};
RECORD(FreeSpin, isFreeSpin, count, isOrvelSpin)

} // namespace Wire
} // namespace Platform::Games::SL_OKRU
