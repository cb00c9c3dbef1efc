#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;

/// A line of the paytable: what it pays, in total bets.
struct PaytableEntry {
    int payoutMultiplier = 0;
};
RECORD(PaytableEntry, payoutMultiplier)

struct Features {
    std::vector<PaytableEntry> paytable;
};
RECORD(Features, paytable)

/// The respins that a result starts, and where a run of them stands after it.
struct RespinBonus {
    bool triggered = false;
    int totalRounds = 0;
    bool active = false;
    int respinRemaining = 0;
};
RECORD(RespinBonus, triggered, totalRounds, active, respinRemaining)

struct LineWin {
    int lineIndex = 0;
};
RECORD(LineWin, lineIndex)

/// What this game's result has beside the grid, the amount and the balance.
struct ResultPayload {
    std::vector<LineWin> lineWins;
    bool jackpotTriggered = false;
    RespinBonus respinBonus;
};
RECORD(ResultPayload, lineWins, jackpotTriggered, respinBonus)

} // namespace Platform::Games::SL_XOJU
