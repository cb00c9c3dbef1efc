#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_MIVA {

struct Features {
    int freeSpinCount = 0;
    /// The pay of the mixed rows, in bets.
    double anyPayout = 0;
};
RECORD(Features, freeSpinCount, anyPayout)

/// An entry of the pay table.
struct PaySymbol {
    int id = 0;
    /// Three on a row, in bets.
    int payout = 0;
    std::string description = {};
};
RECORD(PaySymbol, id, payout, description)

struct Freespin {
    /// All that the player has after this spin.
    int count = 0;
    bool isTriggered = false;
};
RECORD(Freespin, count, isTriggered)

struct Jackpot {
    bool isTriggered = false;
};
RECORD(Jackpot, isTriggered)

struct Winning {
    /// The row, 0 at the top.
    int lineIndex = 0;
};
RECORD(Winning, lineIndex)

struct Payload {
    double currentWinning = 0;
    Freespin freespin;
    Jackpot jackpot;
    std::vector<Winning> winnings;
};
RECORD(Payload, currentWinning, freespin, jackpot, winnings)

} // namespace Platform::Games::SL_MIVA
