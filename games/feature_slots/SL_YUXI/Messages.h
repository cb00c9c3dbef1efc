#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_YUXI {

using namespace Kit;

// The init

struct FreeGamesFeature {
    int minTrigger = 0;
    /// The free-game scatter; it stands over whatever the symbol table says.
    int symbolId = 0;
    int initialFreeGames = 0;
};
RECORD(FreeGamesFeature, minTrigger, symbolId, initialFreeGames)

struct ZazuVudorRespinFeature {
    int minTrigger = 0;
    std::vector<int> triggerSymbols;
};
RECORD(ZazuVudorRespinFeature, minTrigger, triggerSymbols)

struct ServerFeatures {
    std::optional<FreeGamesFeature> freeGames;
    std::optional<ZazuVudorRespinFeature> zazuVudorRespin;
};
RECORD(ServerFeatures, freeGames, zazuVudorRespin)

struct ServerSymbolInfo {
    int id = 0;
    std::optional<std::string> name;
    std::optional<std::string> group;
    std::vector<double> multiplier;
    /// From the fewest matching reels up.
    std::vector<double> payout;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, group, multiplier, payout, minMatch)

/// "symbols" that the init leaves out stay absent, and refuse it.
using PaylineData = Slot::RequiredPaylineData<ServerSymbolInfo>;
using ServerUIData = Slot::RequiredUIData<ServerSymbolInfo>;

/// Only the count of its lines is read, and an init without one counts none.
struct ServerGameData {
    std::vector<double> bets;
    double creditDivisor = 25;
    int totalLines = 0;
};
RECORD(ServerGameData, bets, creditDivisor, totalLines)

struct InitData {
    std::optional<ServerGameData> gameData;
    std::optional<ServerFeatures> features;
    std::optional<ServerUIData> uiData;
    std::optional<Slot::ServerPlayer> player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

// A result. Barrels, trains and respin prizes come under keys that these records do not declare; the placement
// reader finds them in the message itself.

struct ServerFreeGamesResult {
    bool triggered = false;
    int totalAwarded = 0;
    std::optional<int> played;
    std::optional<int> remaining;
    double totalFreeGamesWin = 0;
};
RECORD(ServerFreeGamesResult, triggered, totalAwarded, played, remaining, totalFreeGamesWin)

struct ServerZazuVudorResult {
    bool triggered = false;
    std::optional<std::string> mode;
    bool inRespin = false;
    int remainingRespins = 0;
    std::optional<Slot::ServerMatrix> matrixSet1;
    std::optional<Slot::ServerMatrix> matrixSet2;
};
RECORD(ServerZazuVudorResult, triggered, mode, inRespin, remainingRespins, matrixSet1, matrixSet2)

struct ServerPayload {
    std::optional<Slot::ServerMatrix> reels;
    double totalWin = 0;
    bool isRoundOver = false;
    double totalRoundWin = 0;
    double winAmount = 0;
    std::optional<std::vector<Slot::ServerWaysWin>> lineWins;
    std::optional<ServerFreeGamesResult> freeGames;
    std::optional<ServerZazuVudorResult> zazuVudor;
};
RECORD(ServerPayload, reels, totalWin, isRoundOver, totalRoundWin, winAmount, lineWins, freeGames, zazuVudor)

struct ServerPlayerBalance {
    std::optional<double> balance;
};
RECORD(ServerPlayerBalance, balance)

struct ServerSpinResponse {
    bool success = false;
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<ServerPlayerBalance> player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, success, matrix, player, payload)

/// The keys of each record above that holds undeclared ones, so that the reader can skip what is declared.
inline const std::vector<std::string_view> responseKeys = {"id", "success", "matrix", "player", "payload"};
inline const std::vector<std::string_view> payloadKeys = {
    "reels",         "totalWin",  "scatterCount",  "scatterTriggered", "isRoundOver",
    "totalRoundWin", "winAmount", "grandTotalWin", "netReturnRatio",   "lineWins",
    "uSpin",         "moneyBag",  "freeGames",     "zazuVudor"};
inline const std::vector<std::string_view> respinKeys = {"triggered",        "mode",       "inRespin",
                                                         "remainingRespins", "matrixSet1", "matrixSet2"};

} // namespace Platform::Games::SL_YUXI
