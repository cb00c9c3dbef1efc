#pragma once

#include "kit/slot_client/ThreeReelRecords.h"

namespace Platform::Games::SL_TIKO {

using namespace Kit;

/// The values of the two bonus wheels, laid on their 8 and 12 segments.
struct TwinDialsFeature {
    std::vector<double> greenWheelValues;
    std::vector<double> redWheelValues;
};
RECORD(TwinDialsFeature, greenWheelValues, redWheelValues)

/// The group pays that the rules show, as multiples of the bet.
struct AnyPayoutsData {
    double any7 = 0, anyBar = 0, anyOneRed3X = 0, anyWilds = 0, anyOneBlue2X = 0;
};
RECORD(AnyPayoutsData, any7, anyBar, anyOneRed3X, anyWilds, anyOneBlue2X)

struct ServerFeatures : Slot::ThreeReel::ServerFeatures {
    std::optional<TwinDialsFeature> twinDials;
    std::optional<AnyPayoutsData> anyPayouts;
};
DERIVED_RECORD(ServerFeatures, Slot::ThreeReel::ServerFeatures, twinDials, anyPayouts)

using InitData = Slot::ThreeReel::InitData<ServerFeatures>;

struct ServerTwinDialsBonus {
    /// The wheels that play: the first text that is not empty.
    std::string GetEffectiveWheelType() const { return !type.empty() ? type : wheelType; }

    bool isTriggered = false;
    std::string type;
    std::string wheelType;
    double totalWinAmount = 0;
    double greenWheelValue = 0;
    double redWheelValue = 0;
    /// Negative: the segment is found by its value.
    int greenWheelStopIndex = -1;
    int redWheelStopIndex = -1;
};
RECORD(ServerTwinDialsBonus, isTriggered, type, wheelType, totalWinAmount, greenWheelValue, redWheelValue,
       greenWheelStopIndex, redWheelStopIndex)

struct ServerPayload : Slot::ThreeReel::ServerPayload {
    std::vector<Slot::ThreeReel::ServerWinLine> winningLines;
    std::optional<ServerTwinDialsBonus> twinDialsBonus;
};
DERIVED_RECORD(ServerPayload, Slot::ThreeReel::ServerPayload, winningLines, twinDialsBonus)

using ServerSpinResponse = Slot::ThreeReel::ServerSpinResponse<ServerPayload>;

/// The bonus of one spin, as the round presents it.
struct TwinDialsBonusData {
    double totalWinAmount = 0;
    double greenWheelValue = 0;
    double redWheelValue = 0;
    int greenWheelStopIndex = -1;
    int redWheelStopIndex = -1;
    std::string wheelType;
};

} // namespace Platform::Games::SL_TIKO
