#pragma once

#include "kit/row_slot/SlotController.h"

namespace Platform::Games::SL_CK2 {

using namespace Kit;
using namespace Kit::Row;

struct Reward {
    std::string type;
    int multiplierIndex = 0;
    int position = 0;
    bool isLocked = false;
};
RECORD(Reward, type, multiplierIndex, position, isLocked)

struct BonusOffer {
    std::vector<Reward> rewards;
};
RECORD(BonusOffer, rewards)

struct Payload {
    double winAmount = 0;
    int appliedMultiplier = 0;
    bool isJackpot = false;
    bool lockActive = false;
    bool isBonusFeatureActive = false;
    BonusOffer bonusData;
    int megaWin = 0;
    int majorWin = 0;
    int minorWin = 0;
};
RECORD(Payload, winAmount, appliedMultiplier, isJackpot, lockActive, isBonusFeatureActive, bonusData, megaWin, majorWin,
       minorWin)

struct BonusFeature {
    /// The jackpots' multipliers, from the fourth on. Read as any number, so that a fraction still shows on its label.
    std::vector<double> multiplierValues;
};
RECORD(BonusFeature, multiplierValues)

struct Features {
    BonusFeature bonusFeature;
};
RECORD(Features, bonusFeature)

} // namespace Platform::Games::SL_CK2
