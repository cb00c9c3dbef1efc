#pragma once

#include "kit/classic_slot/LineRecords.h"
#include "kit/slot_client/ThreeReelRecords.h"

namespace Platform::Games::SL_DUKI {

using namespace Kit;
using namespace Kit::Classic;

/// The line records' game data, whose first line's length is the number of reels, and the lines that the stake counts.
struct ServerGameData : Kit::Classic::ServerGameData {
    int activeLine = 0;
};
DERIVED_RECORD(ServerGameData, Kit::Classic::ServerGameData, activeLine)

/// The prize boxes, the group payouts and the wild are the server's business; the init's features are not kept. The
/// symbols are the three-reel family's, whose group is "wild", "bonus", "blank" or a group of payouts.
struct InitData {
    ServerGameData gameData;
    Slot::ThreeReel::ServerUIData uiData;
    ServerPlayer player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, uiData, player, jackpotData)

struct ServerWinningLine {
    int lineIndex = 0;
    /// [row, col] pairs in the five-row frame.
    std::vector<std::vector<int>> positions;
    double payout = 0;
};
RECORD(ServerWinningLine, lineIndex, positions, payout)

struct ServerBonusResult {
    bool triggered = false;
    int bonusCount = 0;
    double award = 0;
};
RECORD(ServerBonusResult, triggered, bonusCount, award)

struct ServerResultFeatures {
    std::optional<ServerBonusResult> bonus;
    bool freeGamesTriggered = false;
    int awardedSpins = 0;
    std::string boxId;
    std::optional<double> freeSpinTotalWin;
};
RECORD(ServerResultFeatures, bonus, freeGamesTriggered, awardedSpins, boxId, freeSpinTotalWin)

struct ServerPayload {
    /// Five rows of symbol ids, the buffer rows outside, as texts or numbers.
    Json reels;
    std::vector<ServerWinningLine> winningLines;
    double totalWin = 0;
    bool isFreeSpin = false;
    int freeSpinsRemaining = 0;
    std::optional<double> freeSpinsMultiplier;
    std::optional<ServerResultFeatures> features;
};
RECORD(ServerPayload, reels, winningLines, totalWin, isFreeSpin, freeSpinsRemaining, freeSpinsMultiplier, features)

struct ServerSpinResponse {
    std::optional<ServerPlayer> player;
    ServerPayload payload;
};
RECORD(ServerSpinResponse, player, payload)

// What the rest of the game reads.

/// The kit's config, on three reels of 27 ways whose answer has a buffer row above and below the three that show.
struct GameConfig : Kit::Classic::GameConfig {
    GameConfig() {
        reelCount = 3;
        rowCount = 3;
        paylineCount = 27;
        wildSymbolId = 1;
        scatterSymbolId = 0;
    }

    int totalResponseRowCount = 5;
    int activeLine = 1;
    /// Shows nothing: the reel's face shows through.
    int blankSymbolId = 7;
};

struct FreeSpinData {
    bool isTriggered = false;
    int spinsAwarded = 0;
    std::string boxId;
};

/// A result, and what it holds beyond what the round needs.
struct SpinResult {
    Outcome outcome;
    std::optional<FreeSpinData> freeSpinData;
    int serverSpinsRemaining = 0;
    std::optional<double> freeSpinsMultiplier;
    std::optional<double> serverFreeSpinTotalWin;
};

} // namespace Platform::Games::SL_DUKI
