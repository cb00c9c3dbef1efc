#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_KAPI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The festival's symbols as the server numbers them: ten to ace, then lantern, fan and koi; the drum awards
/// free spins and the dragon is wild.
enum SymbolId { drum = 8, wild };

/// A spin's answer: the grid, its lines by reel, the free spins the player now has, and the player's current win,
/// which sets the pause before the next automatic spin.
struct FestivalResult {
    SpinResult spin;
    double currentWining = 0;
};

inline FestivalResult ReadFestivalResult(const Json& message, const GridShape& shape, const std::vector<PayLine>& lines,
                                         AbsentWins absent) {
    SpinResult read = ReadReelWinSpin(message, shape, lines, absent);
    read.freeSpin = Required<FreeSpins>(message, "freeSpin");
    Expect(read.freeSpin.count >= 0, "a count of free spins");
    return {.spin = std::move(read), .currentWining = message["player"]["currentWining"].AsDouble()};
}

} // namespace Platform::Games::SL_KAPI
