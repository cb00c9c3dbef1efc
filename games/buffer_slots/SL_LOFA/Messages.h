/*
 * Holds the shapes of the server's messages and the plain structs that the game makes of them. The
 * server's structs are each followed by a RECORD that names their fields; those at the end have
 * none and are filled by ConvertToGameConfig and ConvertServerResponseToSpinResult. An optional
 * field lets the converter tell a value that was not sent from a zero, while the others start at
 * the defaults written here.
 */
#pragma once

#include "kit/buffer_reels/Records.h"

namespace Platform::Games::SL_LOFA {

using namespace Kit;

// The init

struct ServerFreeSpinsFeature {
    // Empty when no id was sent, which a plain 0 could not show.
    std::optional<int> symbolId;
    int spinsCount = 0;
    std::vector<int> triggerReels, nearMissReels;
    int respinReel = 0;
};
RECORD(ServerFreeSpinsFeature, symbolId, spinsCount, triggerReels, nearMissReels, respinReel)

struct ServerPickBonusFeature {
    std::optional<int> symbolId;
};
RECORD(ServerPickBonusFeature, symbolId)

struct ServerWildFeature {
    std::optional<int> symbolId;
};
RECORD(ServerWildFeature, symbolId)

struct ServerFeatures {
    std::optional<ServerWildFeature> wild;
    std::optional<ServerFreeSpinsFeature> freeSpins;
    // Both picks share one shape, as the symbol id is all that is read of them from the init.
    std::optional<ServerPickBonusFeature> ballPickemBonus, sandbellPickBonus;
};
RECORD(ServerFeatures, wild, freeSpins, ballPickemBonus, sandbellPickBonus)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::optional<std::string> group;
    /// From the shortest match to the longest.
    std::optional<std::vector<double>> multiplier;
};
RECORD(ServerSymbolInfo, id, name, group, multiplier)

using InitData = BufferRow::InitData<ServerFeatures, ServerSymbolInfo>;

// A spin's result

struct ServerLineWin {
    int lineIndex = 0;
    std::vector<Slot::ServerPosition> matchedPositions;
    /// The symbols on the win, wilds included.
    std::optional<std::vector<int>> symbolIds;
    int matchLength = 0;
    double winInCash = 0;
};
RECORD(ServerLineWin, lineIndex, matchedPositions, symbolIds, matchLength, winInCash)

struct ServerNearMissRespin {
    bool triggered = false;
    int reelIndex = 0;
    // The converter ignores a triggered respin if this is missing or empty.
    std::optional<Slot::ServerMatrix> originalMatrix;
    std::string featureName;
};
RECORD(ServerNearMissRespin, triggered, reelIndex, originalMatrix, featureName)

struct ServerFreeSpinsResult {
    bool triggered = false, active = false;
    int spinsRemaining = 0, totalSpins = 0;
    double totalWinCash = 0;
};
RECORD(ServerFreeSpinsResult, triggered, active, spinsRemaining, totalSpins, totalWinCash)

struct ServerPickPosition {
    int row = 0, col = 0;
    // Ends up as `winValue` for the picked bell and in `missedValues` for the others.
    double multiplier = 0;
};
RECORD(ServerPickPosition, row, col, multiplier)

struct ServerSandbellPickBonus {
    bool triggered = false;
    // Optional, so that a triggered bonus without a pick is noticed and not taken for row 0,
    // column 0.
    std::optional<ServerPickPosition> pickedPosition;
    std::vector<ServerPickPosition> unpickedPositions;
    double winInCash = 0;
};
RECORD(ServerSandbellPickBonus, triggered, pickedPosition, unpickedPositions, winInCash)

struct ServerBallPick {
    // The converter sorts by this, so the order in which the picks arrive does not matter.
    int pickIndex = 0;
    double multiplier = 0;
    bool isEnd = false, isCollect = false;
};
RECORD(ServerBallPick, pickIndex, multiplier, isEnd, isCollect)

struct ServerBallPickemBonus {
    bool triggered = false;
    std::vector<ServerBallPick> picks;
    double winInCash = 0;
};
RECORD(ServerBallPickemBonus, triggered, picks, winInCash)

struct ServerPayload {
    double winAmount = 0;
    // An entry may be null, and the converter then skips it.
    std::vector<std::optional<ServerLineWin>> lineWins;
    double grandTotalWin = 0;
    std::optional<ServerNearMissRespin> nearMissRespin;
    std::optional<ServerFreeSpinsResult> freeSpins;
    std::optional<ServerSandbellPickBonus> sandbellPickBonus;
    std::optional<ServerBallPickemBonus> ballPickemBonus;
};
RECORD(ServerPayload, winAmount, lineWins, grandTotalWin, nearMissRespin, freeSpins, sandbellPickBonus, ballPickemBonus)

using ServerSpinResponse = BufferRow::ServerSpinResponse<ServerPayload>;

// What the game makes of them

struct RespinData {
    // Within the board's reels when it comes from the converter, which drops a respin with another
    // index.
    int reelIndex = 0;
    /// The grid that lands first.
    Matrix originalMatrix;
    std::string featureName;
};

// `cells` may be empty, and may hold fewer bells than there are values, because a position without
// an index on the board still leaves its value.
struct SandbellPickData {
    /// The bells on the board, by column and then by row.
    std::vector<int> cells;
    /// The server's pick, which the tapped bell shows, and the rest in the server's order for the other bells.
    double winValue = 0;
    std::vector<double> missedValues;
    // The prize in cash, sent on its own and not worked out from `winValue`.
    double winInCash = 0;
};

// The converter makes one only when there is at least one pick.
struct BallGalePickData {
    /// By `pickIndex`.
    std::vector<ServerBallPick> picks;
    double winInCash = 0;
};

// Its presence does not mean that free spins were won: it is there whenever the server sent the
// block, so the flags have to be read.
struct FreeSpinsBlock {
    bool triggered = false, active = false;
    int spinsRemaining = 0, totalSpins = 0;
    double totalWinCash = 0;
};

// An id of -1 stands for an unknown symbol.
struct FeatureConfig {
    int freeSpinsSymbolId = -1, ballSymbolId = -1, bellSymbolId = -1;
    int freeSpinsCount = 0;
    std::vector<int> triggerReels, nearMissReels;
};

/// A result with the features beside it.
struct Outcome {
    Slot::SpinResult spin;
    // This and the next three are empty when the server sent no such block; a respin or a pick is
    // also empty when it was not triggered or was ignored.
    std::optional<RespinData> respin;
    std::optional<FreeSpinsBlock> freeSpins;
    std::optional<SandbellPickData> bell;
    std::optional<BallGalePickData> ball;
};

} // namespace Platform::Games::SL_LOFA
