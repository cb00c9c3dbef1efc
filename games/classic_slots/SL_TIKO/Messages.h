#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_TIKO {

using namespace Kit;

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    double payout = 0;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, payout, minMatch)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    PaylineData paylines;
};
RECORD(ServerUIData, paylines)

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

struct ServerFeatures {
    double baseCoinValue = 1;
    std::optional<TwinDialsFeature> twinDials;
    std::optional<AnyPayoutsData> anyPayouts;
};
RECORD(ServerFeatures, baseCoinValue, twinDials, anyPayouts)

struct InitData {
    Slot::ServerGameData gameData;
    std::optional<ServerFeatures> features;
    ServerUIData uiData;
    Slot::ServerPlayer player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

struct ServerWinLine {
    int lineId = -1;
    int lineIndex = -1;
    int symbolId = 0;
    Json positions;
    std::vector<Slot::ServerPosition> matchedPositions;
    double payout = 0, winAmount = 0;
};
RECORD(ServerWinLine, lineId, lineIndex, symbolId, positions, matchedPositions, payout, winAmount)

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

struct ServerMoneyBagResultDetail {
    double winInCash = 0;
};
RECORD(ServerMoneyBagResultDetail, winInCash)

struct ServerMoneyBagResult {
    std::optional<ServerMoneyBagResultDetail> result;
};
RECORD(ServerMoneyBagResult, result)

struct ServerPayload {
    Slot::ServerMatrix reels;
    double totalWin = 0, winAmount = 0, grandTotalWin = 0;
    std::vector<ServerWinLine> winningLines;
    std::optional<ServerTwinDialsBonus> twinDialsBonus;
    std::vector<Slot::ServerWaysWin> waysWins;
    std::optional<ServerMoneyBagResult> moneyBag;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, winningLines, twinDialsBonus, waysWins, moneyBag)

struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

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
