#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_QADO {

using namespace Kit;

struct ScorchPodFeaturePayout {
    double payout = 0;
};
RECORD(ScorchPodFeaturePayout, payout)

/// What the combinations pay, as multiples of the bet.
struct ServerFeatures {
    ScorchPodFeaturePayout GreenRedChilli, GreenOrangeChilli, GreenYellowChilli, AllGreenChilli;
    ScorchPodFeaturePayout AllRedSeven, AllBlueSeven, mixedSevens;
    ScorchPodFeaturePayout AllTripleBars, AllDoubleBars, anyBarsSeven, mixedbarsAndSevens;
};
RECORD(ServerFeatures, GreenRedChilli, GreenOrangeChilli, GreenYellowChilli, AllGreenChilli, AllRedSeven, AllBlueSeven,
       mixedSevens, AllTripleBars, AllDoubleBars, anyBarsSeven, mixedbarsAndSevens)
RECORD_KEY(ServerFeatures, mixedbarsAndSevens, "mixedbars&sevens")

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

struct InitData {
    Slot::ServerGameData gameData;
    ServerFeatures features;
    ServerUIData uiData;
    Slot::ServerPlayer player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

struct ServerWinLine {
    int lineId = -1;
    int lineIndex = -1;
    std::string symbolId;
    Json positions;
    std::vector<Slot::ServerPosition> matchedPositions;
    double payout = 0, winAmount = 0, totalWin = 0;
};
RECORD(ServerWinLine, lineId, lineIndex, symbolId, positions, matchedPositions, payout, winAmount, totalWin)

struct ServerMoneyBagResultDetail {
    double winInCash = 0;
};
RECORD(ServerMoneyBagResultDetail, winInCash)

struct ServerMoneyBagResult {
    ServerMoneyBagResultDetail result;
};
RECORD(ServerMoneyBagResult, result)

struct ServerPayload {
    Slot::ServerMatrix reels;
    double totalWin = 0, winAmount = 0, grandTotalWin = 0;
    std::vector<ServerWinLine> lineWins;
    std::vector<Slot::ServerWaysWin> waysWins;
    ServerMoneyBagResult moneyBag;
    bool respinTriggered = false;
    std::optional<Slot::ServerMatrix> respinMatrix;
    double respinWinAmount = 0;
    std::vector<ServerWinLine> respinLineWins;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, lineWins, waysWins, moneyBag, respinTriggered,
       respinMatrix, respinWinAmount, respinLineWins)

struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    ServerPayload payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

} // namespace Platform::Games::SL_QADO
