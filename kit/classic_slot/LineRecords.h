#pragma once

#include "kit/classic_slot/Outcome.h"
#include "kit/session/Jackpots.h"
#include "kit/slot_client/SymbolTable.h"

/// The records of a five-reel line slot's server: the init with its lines and symbols, and a result with its grid,
/// line wins, scatter pay and, where the server keeps them, the state of its free games.
namespace Kit::Classic {

struct ServerGameData {
    /// Each pay line gives, reel by reel, the row that it passes.
    std::vector<std::vector<int>> lines;
    std::vector<double> bets;
    int totalLines = 0;
};
RECORD(ServerGameData, lines, bets, totalLines)

struct FreeGamesFeature {
    bool enabled = false;
    bool retrigger = false;
    double multiplier = 1;
    int spinsCount = 0;
    int maxFreeSpins = 0;
    int triggerCount = 0;
    int retriggerSpinsCount = 0;
};
RECORD(FreeGamesFeature, enabled, retrigger, multiplier, spinsCount, maxFreeSpins, triggerCount, retriggerSpinsCount)

struct ServerFeatures {
    std::optional<FreeGamesFeature> freeGames;
};
RECORD(ServerFeatures, freeGames)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    /// The pays, the highest count first.
    std::vector<double> multiplier;
    std::string description;
};
RECORD(ServerSymbolInfo, id, name, multiplier, description)

using PaylineData = Slot::PaylineData<ServerSymbolInfo>;
using ServerUIData = Slot::ServerUIData<ServerSymbolInfo>;

struct ServerPlayer {
    std::optional<double> balance;
};
RECORD(ServerPlayer, balance)

struct InitData {
    ServerGameData gameData;
    ServerFeatures features;
    ServerUIData uiData;
    ServerPlayer player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

struct ServerLineWinPosition {
    /// [row, col].
    std::vector<int> position;
};
RECORD(ServerLineWinPosition, position)

struct ServerLineWin {
    int lineIndex = 0;
    std::vector<ServerLineWinPosition> positions;
    /// A text that holds the id.
    Json symbolId;
    double payout = 0;
};
RECORD(ServerLineWin, lineIndex, positions, symbolId, payout)

struct ServerFreeGamesState {
    bool triggered = false, retriggered = false, active = false, isCompleted = false;
    int spinsRemaining = 0, totalSpins = 0;
    std::optional<double> totalWinCash, gameWin, featureWin, totalWin;
    double multiplier = 1;
};
RECORD(ServerFreeGamesState, triggered, retriggered, active, isCompleted, spinsRemaining, totalSpins, totalWinCash,
       gameWin, featureWin, totalWin, multiplier)

struct ServerPayload {
    double winAmount = 0;
    std::vector<ServerLineWin> lineWins;
    double scatterWin = 0;
    std::optional<double> outBalance;
    int activeLines = 0;
    int freeSpinsRemaining = 0;
    bool isFreeSpinActive = false;
    bool isFreeSpinsTriggered = false;
    int freeSpinsAwarded = 0;
    std::optional<ServerFreeGamesState> freeGames;
    double globalMultiplier = 1;
};
RECORD(ServerPayload, winAmount, lineWins, scatterWin, outBalance, activeLines, freeSpinsRemaining, isFreeSpinActive,
       isFreeSpinsTriggered, freeSpinsAwarded, freeGames, globalMultiplier)

struct ServerSpinResponse {
    /// Rows from the top, each a text for every reel.
    Json matrix;
    std::optional<ServerPlayer> player;
    ServerPayload payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

// What the rest of the game reads.

struct SymbolInfo {
    int id = 0;
    std::string name, description;
    /// The pays, the lowest count first.
    std::vector<double> multipliers;
    bool isWild = false, isScatter = false;
    int minMatch = 0;
};

struct GameConfig {
    int reelCount = 5;
    /// Without pay lines in the init.
    int rowCount = 4;
    int symbolCount = 12;
    /// Without lines in the init.
    int paylineCount = 40;
    std::vector<std::vector<int>> paylines;
    std::vector<double> availableBets;
    std::vector<SymbolInfo> symbols;
    int wildSymbolId = 0;
    int scatterSymbolId = 1;
    int initialFreeSpins = 8;
    std::optional<FreeGamesFeature> freeGames;

    const SymbolInfo* FindSymbol(int id) const {
        const auto found = std::ranges::find(symbols, id, &SymbolInfo::id);
        return found == symbols.end() ? nullptr : &*found;
    }
};

struct FreeSpinData {
    bool isTriggered = false;
    int spinsAwarded = 0;
    int remainingSpins = 0;
};

/// A result, and what it holds beyond what the round needs.
struct SpinResult {
    Outcome outcome;
    std::optional<FreeSpinData> freeSpinData;
    std::optional<ServerFreeGamesState> freeGames;
    int serverSpinsRemaining = 0;
    bool isFreeSpinActive = false;
    double scatterWin = 0;
    double globalMultiplier = 1;

    /// The server resumes, or goes on with, free games under way.
    bool ReportsRunningSession() const {
        return freeGames && freeGames->active && !freeGames->isCompleted && serverSpinsRemaining > 0;
    }
};

} // namespace Kit::Classic
