#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_NAVO {

/// The pays of the mixed combinations, in line bets.
struct AnyPayout {
    double seven = 0, orange = 0, gray = 0, blue = 0, bar = 0;
};
RECORD(AnyPayout, seven, orange, gray, blue, bar)

struct Features {
    bool isJackpot = false;
    int jackpotMultiplier = 0;
    std::optional<AnyPayout> anyPayout;
};
RECORD(Features, isJackpot, jackpotMultiplier, anyPayout)

struct SymbolPayout {
    /// For three on a line, in line bets.
    double payout = 0;
};
RECORD(SymbolPayout, payout)

struct LineWin {
    int lineIndex = 0;
    /// Each is "row,reel".
    std::vector<std::string> positions;
};
RECORD(LineWin, lineIndex, positions)

} // namespace Platform::Games::SL_NAVO
