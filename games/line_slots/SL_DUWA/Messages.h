#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit;

/// The wheel's set-up: segment i is labelled with the i-th multiplier.
struct WheelBonus {
    std::vector<int> multipliers;
};
RECORD(WheelBonus, multipliers)

struct AnyBar {
    int pay = 0;
};
RECORD(AnyBar, pay)

struct SpecialWins {
    AnyBar anyBar;
};
RECORD(SpecialWins, anyBar)

struct Features {
    WheelBonus wheelBonus;
    SpecialWins specialWins;
};
RECORD(Features, wheelBonus, specialWins)

/// The wheel bonus of a result. The key of the amount is the server's own spelling.
struct BonusResult {
    bool isBonusTriggered = false;
    /// The segment that the wheel stops at; none reads as 0.
    std::optional<int> wheelIndex;
    double bonuseWinAmount = 0;
};
RECORD(BonusResult, isBonusTriggered, wheelIndex, bonuseWinAmount)

} // namespace Platform::Games::SL_DUWA
