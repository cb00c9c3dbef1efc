#pragma once

#include "kit/classic_slot/LineRecords.h"
#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_RG {

using namespace Kit;

/// A tier of the jackpot that enough Inferno symbols win.
struct SlotJackpotTier {
    std::string name;
    int tier = 0;
    std::optional<int> minScatters;
    int baseMultiplier = 0;
};
RECORD(SlotJackpotTier, name, tier, minScatters, baseMultiplier)

struct ServerFeatures {
    std::optional<std::vector<SlotJackpotTier>> jackpotTiers;
};
RECORD(ServerFeatures, jackpotTiers)

// The init's game data and symbols are a line slot's: its total lines are also what the bet is multiplied by, and a
// symbol's multipliers run from five of a kind down.
using Kit::Classic::ServerGameData;
using Kit::Classic::ServerSymbolInfo;

using PaylineData = Slot::RequiredPaylineData<ServerSymbolInfo>;

/// A "paylines" that the init leaves out stays absent, apart from one without "symbols".
struct ServerUIData {
    std::optional<PaylineData> paylines;
};
RECORD(ServerUIData, paylines)

struct InitData {
    std::optional<ServerGameData> gameData;
    std::optional<ServerFeatures> features;
    std::optional<ServerUIData> uiData;
    std::optional<Slot::ServerPlayer> player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

struct ServerLineWinPosition {
    /// [row, col].
    std::optional<std::vector<Json>> position;
};
RECORD(ServerLineWinPosition, position)

struct ServerLineWin {
    int lineIndex = 0;
    std::optional<std::vector<std::optional<ServerLineWinPosition>>> positions;
    /// A decimal text.
    std::string symbolId;
    double payout = 0;
};
RECORD(ServerLineWin, lineIndex, positions, symbolId, payout)

struct ServerFreeSpinsResult {
    bool triggered = false;
    int spinsAdded = 0;
    double scatterWin = 0;
    int remaining = 0;
    /// Of the free-spin round so far.
    double totalWon = 0;
};
RECORD(ServerFreeSpinsResult, triggered, spinsAdded, scatterWin, remaining, totalWon)

struct ServerJackpotBonusResult {
    bool triggered = false;
    int scatterCount = 0;
    int tier = 0;
    std::string tierName;
    double multiplier = 0;
    double tierPayout = 0;
    double totalWon = 0;
};
RECORD(ServerJackpotBonusResult, triggered, scatterCount, tier, tierName, multiplier, tierPayout, totalWon)

struct ServerPayload {
    double winAmount = 0;
    double linesWinAmount = 0;
    std::vector<ServerLineWin> lineWins;
    bool isFreeSpin = false;
    std::optional<ServerFreeSpinsResult> freeSpins;
    std::optional<ServerJackpotBonusResult> jackpotBonus;
};
RECORD(ServerPayload, winAmount, linesWinAmount, lineWins, isFreeSpin, freeSpins, jackpotBonus)

struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

} // namespace Platform::Games::SL_RG
