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

struct FreeGamesFeature {
    int maxTotalFreeGames = 0;
};
RECORD(FreeGamesFeature, maxTotalFreeGames)

struct ScatterFeature {
    bool enabled = false;
    int scatterSymbolId = 0;
};
RECORD(ScatterFeature, enabled, scatterSymbolId)

struct AnyBarsPayoutFeature {
    double payout = 0;
    bool enabled = false;
    std::string groupName;
};
RECORD(AnyBarsPayoutFeature, payout, enabled, groupName)

struct AnySevensGroupFeature {
    bool enabled = false;
    std::string groupName;
    double redBlue7Payout = 0;
};
RECORD(AnySevensGroupFeature, enabled, groupName, redBlue7Payout)

struct WildSubstitutionFeature {
    bool enabled = false;
    int wildSymbolId = 1;
    std::vector<int> substituteAllExcept;
};
RECORD(WildSubstitutionFeature, enabled, wildSymbolId, substituteAllExcept)

/// The pays themselves are the server's; the client keeps these to describe them.
struct ServerFeatures {
    double baseCoinValue = 1;
    std::optional<FreeGamesFeature> freeGames;
    int betMultiplier = 0;
    std::optional<ScatterFeature> scatter;
    std::optional<AnyBarsPayoutFeature> anyBarsPayout;
    std::optional<AnySevensGroupFeature> anySevensGroup;
    std::optional<WildSubstitutionFeature> wildSubstitution;
};
RECORD(ServerFeatures, baseCoinValue, freeGames, betMultiplier, scatter, anyBarsPayout, anySevensGroup,
       wildSubstitution)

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
    int scatterCount = 0;
    std::vector<std::vector<int>> positions;
    double award = 0;
};
RECORD(ResultScatter, triggered, scatterCount, positions, award)

struct ResultFeatures {
    std::optional<ResultScatter> scatter;
};
RECORD(ResultFeatures, scatter)

struct ServerMoneyBagResultDetail {
    double winInCash = 0;
};
RECORD(ServerMoneyBagResultDetail, winInCash)

struct ServerMoneyBagResult {
    bool triggered = false;
    std::optional<ServerMoneyBagResultDetail> result;
};
RECORD(ServerMoneyBagResult, triggered, result)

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
