#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_VUKO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The quarry's symbols as the server numbers them: pickaxe, lantern, gold, mine cart, then ten to ace, then the
/// specials. Its result is the grid, its lines and a scatter pay; it has no jackpot, bonus or free spins.
enum SymbolId { ten = 4, wild = 9, scatter };

/// A cell that names none of the symbols keeps its picture and frames, and the round plays on.
inline SpinResult ReadQuarryResult(const Json& message, const GridShape& shape) {
    SpinResult read = ReadSpin(message, shape, {.keepsNoNumber = true, .keepsUnknownId = true});
    read.wins = ReadWins(message);
    read.scatter = Required<Scatter>(message, "scatter");
    return read;
}

} // namespace Platform::Games::SL_VUKO
