#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_KIRO {

using namespace Kit;

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::string group;
    double payout = 0;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, group, payout, minMatch)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    PaylineData paylines;
};
RECORD(ServerUIData, paylines)

struct ScatterFeature {
    int scatterSymbolId = 0;
};
RECORD(ScatterFeature, scatterSymbolId)

struct WildSubstitutionFeature {
    int wildSymbolId = 1;
};
RECORD(WildSubstitutionFeature, wildSymbolId)

/// The pays themselves are the server's, any bars and any sevens among them; the client takes only its ids.
struct ServerFeatures {
    double baseCoinValue = 1;
    std::optional<ScatterFeature> scatter;
    std::optional<WildSubstitutionFeature> wildSubstitution;
};
RECORD(ServerFeatures, baseCoinValue, scatter, wildSubstitution)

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

/// The pig's pay, anywhere on the reels.
struct ResultScatter {
    bool triggered = false;
    std::vector<std::vector<int>> positions;
    double award = 0;
};
RECORD(ResultScatter, triggered, positions, award)

struct ResultFeatures {
    std::optional<ResultScatter> scatter;
};
RECORD(ResultFeatures, scatter)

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
    std::optional<ResultFeatures> features;
    std::vector<Slot::ServerWaysWin> waysWins;
    std::optional<ServerMoneyBagResult> moneyBag;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, winningLines, features, waysWins, moneyBag)

struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

} // namespace Platform::Games::SL_KIRO
