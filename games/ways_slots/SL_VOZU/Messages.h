/*
 * Describes the server's init and spin messages as plain structs, each followed by a RECORD line
 * that lists its fields. Optional fields let the converter tell a missing value from a zero, and
 * either reject the message or fall back.
 */
#pragma once

#include "kit/slot_client/Records.h"

namespace Platform::Games::SL_VOZU {

using namespace Kit;

struct USpinSegment {
    int sliceIndex = 0;
    /// "MULTIPLIER" or "FREE_GAMES".
    std::string type;
    double multiplier = 0;
};
RECORD(USpinSegment, sliceIndex, type, multiplier)

struct USpinFeature {
    std::vector<USpinSegment> segments;
};
RECORD(USpinFeature, segments)

struct ServerFeatures {
    USpinFeature uSpin;
};
RECORD(ServerFeatures, uSpin)

struct ServerSymbolInfo {
    int id = 0;
    // Optional so that the converter can refuse a symbol that has no name.
    std::optional<std::string> name;
    /// From the shortest run to the longest.
    std::vector<double> payout;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, payout, minMatch)

using InitData = Slot::InitData<ServerFeatures, ServerSymbolInfo>;

struct USpinResultData {
    int sliceIndex = 0;
    // Decides which prize below is presented: "FREE_GAMES" uses freeGamesAwarded, other types use
    // winInCash.
    std::string type;
    int freeGamesAwarded = 0;
    double winInCash = 0;
};
RECORD(USpinResultData, sliceIndex, type, freeGamesAwarded, winInCash)

struct ServerUSpinResult {
    // The result is passed on only when this is set, even if one was sent.
    bool triggered = false;
    std::optional<USpinResultData> result;
};
RECORD(ServerUSpinResult, triggered, result)

struct MoneyBagResultData {
    // Used to work out the value of one credit for the amounts in the bags that were not picked.
    int creditsAwarded = 0;
    double winInCash = 0;
};
RECORD(MoneyBagResultData, creditsAwarded, winInCash)

struct ServerMoneyBagResult {
    bool triggered = false;
    std::optional<MoneyBagResultData> result;
};
RECORD(ServerMoneyBagResult, triggered, result)

struct ServerPayload {
    Slot::ServerMatrix reels;
    // A zero in winAmount or grandTotalWin makes the converter use a fallback.
    double totalWin = 0, winAmount = 0, grandTotalWin = 0, totalRoundWin = 0;
    bool isRoundOver = false;
    std::vector<Slot::ServerWaysWin> waysWins;
    ServerUSpinResult uSpin;
    ServerMoneyBagResult moneyBag;
    std::optional<Slot::ServerFreeGamesResult> freeGames;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, totalRoundWin, isRoundOver, waysWins, uSpin, moneyBag,
       freeGames)

struct ServerSpinResponse {
    // Takes precedence over the payload's reels when present.
    std::optional<Slot::ServerMatrix> matrix;
    Slot::ServerPlayer player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

} // namespace Platform::Games::SL_VOZU
