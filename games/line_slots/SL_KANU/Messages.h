#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_KANU {

enum SymbolId { prairieKing = 9, wild = 11, bonusSymbol, goldenSymbol };

struct WheelFeature {
    /// The first six are free spins, the rest multipliers.
    std::vector<int> featureValues;
};
RECORD(WheelFeature, featureValues)

/// What a result has at its top level, beside the grid and the wins.
struct ResultFlags {
    bool isFreeSpin = false;
    int freeSpinCount = 0;
    bool issmallBonusTriggered = false;
    bool ismediumBonusTriggered = false;
    bool islargeBonusTriggered = false;
    int bonusIndex = 0;
    bool isFreeSpinTriggered = false;
    bool isGoldenBonusTriggered = false;

    bool HasWheel() const { return issmallBonusTriggered || ismediumBonusTriggered || islargeBonusTriggered; }
    bool HasBonus() const { return HasWheel() || isGoldenBonusTriggered; }
};
RECORD(ResultFlags, isFreeSpin, freeSpinCount, issmallBonusTriggered, ismediumBonusTriggered, islargeBonusTriggered,
       bonusIndex, isFreeSpinTriggered, isGoldenBonusTriggered)

} // namespace Platform::Games::SL_KANU
