/*
 * Translates the server's messages into the game's own records: an init into a GameConfig, a
 * result into an Outcome. The config must exist first, because reading a result borrows its reel
 * count when the board is empty and its initial free games when the award is missing. Nothing is
 * kept between calls, so the caller also passes the balance to use when a result carries none.
 * Required parts are enforced with Expect, while several absent or non-positive numbers fall back
 * to defaults.
 */
#include "InitDataConverter.h"

#include "FeaturePlacements.h"
#include "kit/session/Answer.h"

namespace Platform::Games::SL_YUXI::InitDataConverter {
namespace {

// An absent board and an empty one both come back as an empty matrix, so callers need a single
// test before storing it.
Matrix BoardOf(const std::optional<Slot::ServerMatrix>& rows) {
    if (!rows || rows->empty()) return {};
    return Slot::ConvertReelsToMatrix(*rows);
}

struct FreeGameCounts {
    int remaining = 0, played = 0;
    /// All the games of the award: the larger of those awarded and those played and left.
    int total = 0;
    bool isRoundOver = false;
};

// Reconciles counts that the server may send only in part. With 10 awarded but 8 played and 7
// left, the total becomes 15, so games added along the way are counted.
FreeGameCounts CountFreeGames(const ServerFreeGamesResult& games, const ServerPayload& payload,
                              const GameConfig& config) {
    const int awarded = games.totalAwarded >= 1        ? games.totalAwarded
                        : config.initialFreeSpins >= 1 ? config.initialFreeSpins
                                                       : 10;
    // A missing count is derived from the award: 10 awarded and 4 played leave 6. Negative input
    // ends as 0.
    const int remaining =
        std::max(0, games.remaining.value_or(std::max(0, awarded - std::max(0, games.played.value_or(0)))));
    // The reverse derivation: 10 awarded with 7 left means 3 played. If both counts are missing,
    // the whole award remains and none is played.
    const int played = games.played.value_or(std::max(0, awarded - remaining));
    const int total = std::max(awarded, played + remaining);
    // Running out of games ends the round even when the server's own flag is not set.
    return {remaining, played, total, payload.isRoundOver || (remaining < 1 && total > 0)};
}

} // namespace

bool ContainsToken(std::string_view value, std::string_view token) {
    return !value.empty() && Contains(ToLower(value), ToLower(token));
}

GameConfig ConvertToGameConfig(const InitData& init) {
    Expect(init.gameData.has_value(), "game data");
    Expect(init.uiData && init.uiData->paylines.symbols, "symbols");
    Expect(init.player.has_value(), "a player");
    Expect(!init.gameData->bets.empty(), "a bet");
    GameConfig config;
    config.reelCount = 5;
    // 1024 is four rows to the power of five reels. Every other total, including the 0 of an init
    // without one, gives three rows.
    config.rowCount = init.gameData->totalLines == 1024 ? 4 : 3;
    // Both ids are defaults that the symbol table below may replace.
    config.wildSymbolId = 9;
    config.scatterSymbolId = 10;
    config.paylineCount = init.gameData->totalLines;
    config.availableBets = init.gameData->bets;
    config.creditDivisor = init.gameData->creditDivisor > 0 ? init.gameData->creditDivisor : 25;
    for (const ServerSymbolInfo& symbol : *init.uiData->paylines.symbols) {
        const std::string name = symbol.name.value_or("");
        const std::string group = symbol.group.value_or("");
        // A token may sit in either field, so "scatter" in the name and "freegame" in the group
        // together mark the free-game scatter.
        const auto holds = [&](std::string_view token) {
            return ContainsToken(name, token) || ContainsToken(group, token);
        };
        // The pays are stored reversed, {2, 4, 10} as {10, 4, 2}, because Paytable::Update counts
        // down from the most matching reels.
        const std::vector<double>& pays = symbol.payout.empty() ? symbol.multiplier : symbol.payout;
        config.symbols.push_back({.id = symbol.id,
                                  .name = name,
                                  .multipliers = {pays.rbegin(), pays.rend()},
                                  .isWild = holds("wild"),
                                  .isScatter = holds("scatter"),
                                  .minMatch = symbol.minMatch});
        // If several symbols match, the last one in the table stands.
        if (holds("wild")) config.wildSymbolId = symbol.id;
        if (holds("scatter") && holds("freegame")) config.scatterSymbolId = symbol.id;
    }
    if (!init.features) return config;
    if (const auto& games = init.features->freeGames) {
        config.scatterSymbolId = games->symbolId;
        config.freeGameMinTrigger = games->minTrigger >= 1 ? games->minTrigger : 3;
        if (games->initialFreeGames >= 1) config.initialFreeSpins = games->initialFreeGames;
    }
    if (const auto& respin = init.features->zazuVudorRespin) {
        config.zazuVudorMinTrigger = respin->minTrigger >= 1 ? respin->minTrigger : 6;
        config.zazuVudorTriggerSymbolIds = respin->triggerSymbols;
    }
    return config;
}

Outcome ConvertServerResponseToSpinResult(const Json& message, double currentBalance, const GameConfig& config) {
    const auto response = ReadMessage<ServerSpinResponse>(message);
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;

    Outcome outcome;
    // Records whether the balance is the server's or merely currentBalance handed back.
    outcome.hasServerBalance = response.player && response.player->balance;
    const double balance = outcome.hasServerBalance ? *response.player->balance : currentBalance;
    outcome.placements = FeaturePlacements::ConvertBarrelPlacements(message);

    Slot::SpinResult& spin = outcome.spin;
    // A winAmount of 0 also falls through to totalWin.
    spin.winAmount = payload.winAmount > 0 ? payload.winAmount : payload.totalWin;
    spin.resultMatrix =
        Slot::ConvertReelsToMatrix(response.matrix.value_or(payload.reels.value_or(Slot::ServerMatrix())));
    const int columns = spin.resultMatrix.empty() ? std::max(config.reelCount, 1) : int(spin.resultMatrix.size());
    spin.winLines = Slot::ConvertWaysWins(payload.lineWins.value_or(std::vector<Slot::ServerWaysWin>()), columns);
    spin.balance = balance;

    if (payload.freeGames) {
        const FreeGameCounts counts = CountFreeGames(*payload.freeGames, payload, config);
        outcome.serverSpinsRemaining = counts.remaining;
        outcome.serverSpinsUsed = counts.played;
        outcome.isRoundOver = counts.isRoundOver;
        outcome.serverTotalRoundWin = payload.freeGames->totalFreeGamesWin;
        // The server's total is preferred; counts.total may rest on a default.
        if (payload.freeGames->triggered)
            spin.freeSpinData.spinsAwarded =
                payload.freeGames->totalAwarded >= 1 ? payload.freeGames->totalAwarded : counts.total;
        spin.freeSpinData.isTriggered = payload.freeGames->triggered;
    } else {
        outcome.isRoundOver = payload.isRoundOver;
        outcome.serverTotalRoundWin = payload.totalRoundWin;
    }
    // Copied after both branches, so the spin's counts agree with the outcome's.
    Slot::FreeSpinData& counts = spin.freeSpinData;
    counts.spinsRemaining = outcome.serverSpinsRemaining;
    counts.spinsUsed = outcome.serverSpinsUsed;
    counts.totalRoundWin = outcome.serverTotalRoundWin;
    counts.isRoundOver = outcome.isRoundOver;

    if (const auto& respin = payload.zazuVudor) {
        // These values are passed by position, so their order matters.
        ZazuVudorData data{respin->triggered, respin->mode.value_or(""), respin->inRespin, respin->remainingRespins};
        if (Matrix board = BoardOf(respin->matrixSet1); !board.empty()) data.expandedMatrix = std::move(board);
        if (Matrix board = BoardOf(respin->matrixSet2); !board.empty()) data.secondaryExpandedMatrix = std::move(board);
        data.prizes = FeaturePlacements::ConvertZazuVudorPrizePlacements(message);
        outcome.zazuVudor = std::move(data);
    }
    return outcome;
}

} // namespace Platform::Games::SL_YUXI::InitDataConverter
