#pragma once

// The records of this game's own messages: line wins with their cells, the state after a spin or a pull, and the
// jackpot and lever prizes of the init.

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;
using namespace Kit::LineSlot;

/// A prize of the lever bonus: the ring's item and what it pays, in bets.
struct Paytable {
    int symbol = 0;
    double multiplier = 0;
};
RECORD(Paytable, symbol, multiplier)

struct LeverPrizes {
    std::vector<Paytable> paytable;
};
RECORD(LeverPrizes, paytable)

struct JackpotPool {
    double amount = 0;
};
RECORD(JackpotPool, amount)

struct Features {
    JackpotPool jackpot;
    LeverPrizes bonus;
};
RECORD(Features, jackpot, bonus)

struct LineWin {
    int line = 0;
    /// Each a pair [row, column] of the matrix.
    std::vector<std::vector<int>> positions;
};
RECORD(LineWin, line, positions)

struct State {
    /// The free spins that the server holds for the player.
    int freeSpinsLeft = 0;
    double jackpotTotal = 0;
    bool jackpotHit = false;
    bool bonusTriggered = false;
    /// The lever pulls left.
    int bonusSpinsLeft = 0;
};
RECORD(State, freeSpinsLeft, jackpotTotal, jackpotHit, bonusTriggered, bonusSpinsLeft)

struct HitDetails {
    /// The item of the ring on which the light lands.
    int symbol = 0;
};
RECORD(HitDetails, symbol)

/// The answer to one pull of the lever.
struct LeverResult {
    HitDetails hitDetails;
    State state;
    /// As display text.
    std::string totalBonusWin;
    bool isLastSpin = false;
};
RECORD(LeverResult, hitDetails, state, totalBonusWin, isLastSpin)

} // namespace Platform::Games::SL_PINWE
