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
    std::vector<int> multiplierValues;
};
RECORD(BonusFeature, multiplierValues)

struct Features {
    BonusFeature bonusFeature;
};
RECORD(Features, bonusFeature)

/// A payload that a message lacks reads as none; one that does not read throws a `RoundFailure`.
inline std::optional<Payload> PayloadOf(const Json& message) {
    const Json& payload = message["payload"];
    if (payload.IsNull()) return std::nullopt;
    return ReadMessage<Payload>(payload);
}

/// The same for what the bonus shows, where there is no round to end: one that does not read is logged, and shows
/// as empty.
inline Payload BonusPayloadOf(const Json& message) {
    try {
        return PayloadOf(message).value_or(Payload{});
    } catch (const RoundFailure& failure) {
        Log::Error("[Bonus] Unreadable bonus result: {}", failure.what());
        return {};
    }
}

} // namespace Platform::Games::SL_CK2
