#pragma once

#include "kit/row_slot/SlotController.h"

namespace Platform::Games::SL_CK {

using namespace Kit;
using namespace Kit::Row;

/// One prize of an offer: "regular" lights the card of `multiplierIndex`, "major", "mini" and "minor" a jackpot.
struct Reward {
    std::string type;
    int multiplierIndex = 0;
};
RECORD(Reward, type, multiplierIndex)

struct Offer {
    std::vector<Reward> rewards;
};
RECORD(Offer, rewards)

struct BonusData {
    std::vector<Offer> offers;
};
RECORD(BonusData, offers)

struct Payload {
    double winAmount = 0;
    bool isJackpot = false;
    bool isMultiplierLocked = false;
    bool isBonusFeatureActive = false;
    BonusData bonusData;
};
RECORD(Payload, winAmount, isJackpot, isMultiplierLocked, isBonusFeatureActive, bonusData)

struct BonusSettings {
    std::vector<double> multipliers;
};
RECORD(BonusSettings, multipliers)

struct Features {
    BonusSettings bonusSettings;
};
RECORD(Features, bonusSettings)

} // namespace Platform::Games::SL_CK
