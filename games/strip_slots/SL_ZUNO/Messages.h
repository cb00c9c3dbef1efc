/*
 * Describes the server's messages as plain structs: the init with its symbol table, bets and
 * resumable state, and the answer to a spin or nudge. Each of these structs is followed by a
 * RECORD line that repeats its fields. Defaults and optionals stand for what the server left out,
 * and the converter chooses its fallbacks by them. The last struct is not a message but the game's
 * own share of a converted answer, which travels beside the common result.
 */
#pragma once

#include "kit/buffer_reels/BoardGrid.h"
#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_ZUNO {

using namespace Kit;

// The init

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    // Listed in the reverse of the order the config uses; the converter turns it round. A missing
    // list becomes an empty one.
    std::optional<std::vector<double>> payout;
    std::optional<std::string> description;
    int minMatch = 0;
    // Taken as an empty group when missing, in which case the symbol's name alone decides whether
    // it is a wild or scatter.
    std::optional<std::string> group;
};
RECORD(ServerSymbolInfo, id, name, payout, description, minMatch, group)

using PaylineData = Slot::PaylineData<ServerSymbolInfo>;
using ServerUIData = Slot::ServerUIData<ServerSymbolInfo>;

struct ServerGameData {
    // Each payline gives one row number per reel. Without them, a line win that names no positions
    // has no cells to show.
    std::optional<std::vector<std::vector<int>>> lines;
    std::optional<std::vector<double>> bets;
    double creditDivisor = 20;
    // Also decides the board's height: 1024 means four rows, any other value three.
    int totalLines = 0;
};
RECORD(ServerGameData, lines, bets, creditDivisor, totalLines)

struct FreeGamesFeature {
    bool enabled = false;
    double payMultiplier = 0;
    int maxTotalFreeGames = 0;
};
RECORD(FreeGamesFeature, enabled, payMultiplier, maxTotalFreeGames)

struct ServerFeatures {
    std::optional<FreeGamesFeature> freeGames;
    int betMultiplier = 0;
};
RECORD(ServerFeatures, freeGames, betMultiplier)

struct ServerNudgeOption {
    int reel = 0;
    std::string direction;
    // Two options are equal when both the reel and the exact direction text match.
    bool operator==(const ServerNudgeOption&) const = default;
};
RECORD(ServerNudgeOption, reel, direction)

struct ServerState {
    // The spins left and the total won so far, as a restarted game needs them to resume.
    int freeSpinsRemaining = 0;
    double totalFreeSpinsWin = 0;
    bool isFreeGame = false;
    bool awaitingNudge = false;
    /// The spin that waits for its nudge, read by key.
    Json pending;
};
RECORD(ServerState, freeSpinsRemaining, totalFreeSpinsWin, isFreeGame, awaitingNudge, pending)

struct InitData {
    ServerGameData gameData;
    std::optional<ServerFeatures> features;
    ServerUIData uiData;
    Slot::ServerPlayer player;
    JackpotData jackpotData;
    std::optional<ServerState> state;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData, state)

// A spin's or a nudge's answer

struct ServerLineWin {
    // Counted from 0, while `line` below counts from 1. In both, -1 means the server sent none.
    int lineIndex = -1;
    int line = -1;
    int symbolId = 0;
    int matchCount = -1;
    int count = -1;
    double payout = 0;
    double winInCash = 0;
    // May be empty; the cells are then worked out from the payline and the match count.
    std::vector<Slot::ServerPosition> positions;

    // Prefers the zero-based field: a lineIndex of 2 gives 2, and a lone line of 3 also gives 2.
    // With neither sent, the win falls to payline 0.
    int GetLineIndex() const { return lineIndex >= 0 ? lineIndex : line >= 1 ? line - 1 : 0; }
    // A matchCount of 0 or less gives way to count. With neither usable the result is 0, which
    // yields no payline cells.
    int GetMatchCount() const { return matchCount >= 1 ? matchCount : count >= 0 ? count : 0; }
};
RECORD(ServerLineWin, lineIndex, line, symbolId, matchCount, count, payout, winInCash, positions)

struct ServerWaysWin {
    int symbolId = 0;
    std::vector<Slot::ServerPosition> matchedPositions;
    double winInCash = 0;
};
RECORD(ServerWaysWin, symbolId, matchedPositions, winInCash)

struct ServerScatter {
    bool triggered = false;
    int count = 0;
    std::vector<Slot::ServerPosition> positions;
    // The converter reads this amount and the positions from the record; it takes the free-spin
    // trigger from the payload's own fields or from freeGames.
    double winInCash = 0;
    int spinsAwarded = 0;
};
RECORD(ServerScatter, triggered, count, positions, winInCash, spinsAwarded)

struct ServerJackpot {
    bool triggered = false;
    std::string tier;
    double amount = 0;
};
RECORD(ServerJackpot, triggered, tier, amount)

/// The money bag and the U-spin wheel: never shown, their wins held until the round is settled.
struct ServerDeferredDetail {
    // Checked only for the wheel, whose cash counts when this is exactly "MULTIPLIER".
    std::string type;
    double winInCash = 0;
};
RECORD(ServerDeferredDetail, type, winInCash)

struct ServerDeferredResult {
    bool triggered = false;
    std::optional<ServerDeferredDetail> result;
};
RECORD(ServerDeferredResult, triggered, result)

struct ServerFreeGamesResult {
    bool triggered = false;
    // Spins left are not sent here, so they are derived as totalAwarded minus played.
    int totalAwarded = 0, played = 0;
    double totalFreeGamesWin = 0;
};
RECORD(ServerFreeGamesResult, triggered, totalAwarded, played, totalFreeGamesWin)

struct ServerPayload {
    std::optional<Slot::ServerMatrix> reels;
    // For the spin's win the converter lists winAmount first, then lineWin, then totalWin. A
    // grandTotalWin of zero is replaced by that win.
    double totalWin = 0, winAmount = 0, lineWin = 0, grandTotalWin = 0, totalRoundWin = 0, totalFreeSpinsWin = 0;
    int scatterCount = 0;
    bool scatterTriggered = false;
    bool isRoundOver = false;
    std::vector<ServerLineWin> lineWins;
    std::vector<ServerWaysWin> waysWins;
    std::optional<ServerScatter> scatter;
    // A second way to report free spins, with counts of its own. The converter turns to it when
    // the flat fields below do not apply.
    std::optional<ServerFreeGamesResult> freeGames;
    int freeSpinsAwarded = 0, freeSpinsRemaining = 0;
    bool isFreeSpin = false;
    std::vector<int> above, below;
    bool awaitingNudge = false;
    std::vector<ServerNudgeOption> nudgeOptions;
    std::optional<ServerJackpot> jackpot;
    std::optional<ServerDeferredResult> moneyBag, uSpin;
};
RECORD(ServerPayload, reels, totalWin, winAmount, lineWin, grandTotalWin, totalRoundWin, totalFreeSpinsWin,
       scatterCount, scatterTriggered, isRoundOver, lineWins, waysWins, scatter, freeGames, freeSpinsAwarded,
       freeSpinsRemaining, isFreeSpin, above, below, awaitingNudge, nudgeOptions, jackpot, moneyBag, uSpin)

struct ServerSpinResponse {
    // Preferred over the payload's reels when both are present.
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    // Optional for parsing, but converting an answer without it throws.
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

// What the game makes of them

/// The part of a result that the common round does not carry.
struct ZunoResult {
    // Copied from the payload unchanged, as are the nudge options and the jackpot.
    std::vector<int> above, below;
    bool awaitingNudge = false;
    std::vector<ServerNudgeOption> nudgeOptions;
    std::optional<ServerJackpot> jackpot;
    /// The money bag's and the wheel's cash, in the balance but not yet shown.
    double deferredWin = 0;
    bool isFreeSpin = false;
    // Kept apart from the common counts so that an award made during a free spin can still be
    // seen.
    int freeSpinsAwarded = 0;
    /// Flat positions of the scatters that triggered free spins.
    std::vector<int> scatterPositions;
};

} // namespace Platform::Games::SL_ZUNO
