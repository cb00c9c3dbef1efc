/*
 * Holds the shapes of the server's init and spin messages, and below them the shapes the game
 * itself keeps. The Server structs are filled from JSON, with a RECORD line after each that names
 * its fields; InitDataConverter then turns them into FeatureConfig and FreeGamesData. An optional
 * marks what may be absent where that differs from zero, and the plain fields start at zero or
 * false. A field added to a Server struct belongs in its RECORD line as well.
 */
#pragma once

#include "kit/buffer_reels/Records.h"

namespace Platform::Games::SL_KOMZ {

using namespace Kit;

// The init

struct ServerScatterFeature {
    // Optional because 0 could be a symbol's id, so it cannot also mean that none was sent.
    std::optional<int> symbolId;
    int minTrigger = 0;
};
RECORD(ServerScatterFeature, symbolId, minTrigger)

struct ServerWildFeature {
    std::optional<int> symbolId;
    // An absent list ends up as an empty one in FeatureConfig.
    std::optional<std::vector<int>> mainGameReels, freeGameReels;
};
RECORD(ServerWildFeature, symbolId, mainGameReels, freeGameReels)

struct ServerFrameEndPrizes {
    double blue = 0, purple = 0, orange = 0;
};
RECORD(ServerFrameEndPrizes, blue, purple, orange)

struct ServerFramesFeature {
    // When absent, the three end prizes stay at 0 in FeatureConfig.
    std::optional<ServerFrameEndPrizes> endPrizes;
    double orangeHitMultiplier = 0;
};
RECORD(ServerFramesFeature, endPrizes, orangeHitMultiplier)

struct ServerFreeGamesFeature {
    int awardedOnTrigger = 0, awardedOnRetrigger = 0;
    double payMultiplier = 0;
    int maxTotalFreeGames = 0;
    std::optional<ServerFramesFeature> frames;
};
RECORD(ServerFreeGamesFeature, awardedOnTrigger, awardedOnRetrigger, payMultiplier, maxTotalFreeGames, frames)

struct ServerFeatures {
    std::optional<ServerScatterFeature> scatter;
    std::optional<ServerWildFeature> wild;
    std::optional<ServerFreeGamesFeature> freeGames;
};
RECORD(ServerFeatures, scatter, wild, freeGames)

struct ServerSymbolInfo : BufferRow::ServerSymbolInfo {
    /// By match count, written as a decimal number.
    std::optional<std::map<std::string, double>> payouts;
};
DERIVED_RECORD(ServerSymbolInfo, BufferRow::ServerSymbolInfo, payouts)

using InitData = BufferRow::InitData<ServerFeatures, ServerSymbolInfo>;

// A spin's result

struct ServerWaysWin : BufferRow::ServerWaysWin {
    double appliedMultiplier = 0;
};
DERIVED_RECORD(ServerWaysWin, BufferRow::ServerWaysWin, appliedMultiplier)

struct ServerFrameUpgrade {
    int row = 0, col = 0, fromLevel = 0, toLevel = 0;
    double orangeHitCash = 0;
};
RECORD(ServerFrameUpgrade, row, col, fromLevel, toLevel, orangeHitCash)

struct ServerEndFramePrize {
    int row = 0, col = 0, level = 0;
    double winInCash = 0;
};
RECORD(ServerEndFramePrize, row, col, level, winInCash)

struct ServerFreeGamesResult {
    bool triggered = false, inFreeGames = false, isCompleted = false;
    int totalAwarded = 0, remaining = 0;
    // By row and then by column, the other way round from the matrix it is copied into.
    std::vector<std::vector<int>> frames;
    // The entries are optional so that a null in the list can be skipped without losing the rest.
    std::vector<std::optional<ServerFrameUpgrade>> frameUpgrades;
    double orangeHitCash = 0, totalFreeGamesWin = 0;
    std::vector<std::optional<ServerEndFramePrize>> endFramePrizes;
};
RECORD(ServerFreeGamesResult, triggered, inFreeGames, isCompleted, totalAwarded, remaining, frames, frameUpgrades,
       orangeHitCash, totalFreeGamesWin, endFramePrizes)

struct ServerPayload {
    double winAmount = 0;
    std::vector<std::optional<ServerWaysWin>> waysWins;
    double grandTotalWin = 0;
    std::optional<ServerFreeGamesResult> freeGames;
};
RECORD(ServerPayload, winAmount, waysWins, grandTotalWin, freeGames)

using ServerSpinResponse = BufferRow::ServerSpinResponse<ServerPayload>;

// What the game makes of them

/// Of one cell, in free games.
struct FrameChange {
    // The flat index made from the server's row and column.
    int cell = 0;
    // Levels above 2 count as orange. Going from 2 to 3 turns a frame orange and is no hit, while
    // 3 to 3 is one.
    int fromLevel = 0, toLevel = 0;
    double orangeHitCash = 0;
    /// An orange frame hit again, paid at once.
    bool IsOrangeHit() const { return fromLevel > 2 && toLevel > 2; }
};

// A frame's prize at the end of the free games, with its cell given as a flat index like that of a
// change.
struct EndPrize {
    int cell = 0;
    int level = 0;
    double cash = 0;
};

// GameManager holds one for the result in hand, and keeps a copy of the triggering spin's block
// for the start of the free games.
struct FreeGamesData {
    // During free games, a set isCompleted or a cleared inFreeGames is enough to end the chain.
    bool triggered = false, inFreeGames = false, isCompleted = false;
    // Kept as sent. GameManager raises remaining to at least 1 while the chain goes on, and to at
    // least 0 on the trigger.
    int totalAwarded = 0, remaining = 0;
    /// By reel and row; 0 for no frame.
    Matrix frameLevels;
    std::vector<FrameChange> changes;
    double orangeHitCash = 0;
    /// The server's total of the free games.
    double totalWin = 0;
    std::vector<EndPrize> endPrizes;
};

/// What the init tells beyond the common configuration.
struct FeatureConfig {
    std::vector<int> wildMainGameReels, wildFreeGameReels;
    // Stays -1 when the init brings no symbol table.
    int freeSpinsSymbolId = -1;
    int freeSpinsMinTrigger = 0;
    // Zero here can also mean that the init did not tell the counts.
    int freeSpinsCount = 0, freeSpinsRetriggerCount = 0, freeSpinsMaxTotal = 0;
    double freeSpinsPayMultiplier = 0;
    double frameEndPrizeBlue = 0, frameEndPrizePurple = 0, frameEndPrizeOrange = 0;
    double frameOrangeHitMultiplier = 0;
    /// Never in the fillers of free games.
    std::vector<int> freeGamesExcludedSymbolIds = {9, 10};
};

} // namespace Platform::Games::SL_KOMZ
