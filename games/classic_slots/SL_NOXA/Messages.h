#pragma once

#include "kit/classic_slot/Outcome.h"
#include "kit/session/Jackpots.h"

namespace Platform::Games::SL_NOXA {

using namespace Kit;
using namespace Kit::Classic;

struct ServerGameData {
    std::vector<std::vector<int>> lines;
    std::vector<double> bets;
    double creditDivisor = 1;
    int totalLines = 1;
};
RECORD(ServerGameData, lines, bets, creditDivisor, totalLines)

/// A combination that pays a multiple of the bet.
struct SymbolCombinationFeature {
    bool enabled = false;
    double payout = 0;
    std::vector<std::string> symbols;
};
RECORD(SymbolCombinationFeature, enabled, payout, symbols)

struct ToggleFeature {
    bool enabled = false;
};
RECORD(ToggleFeature, enabled)

struct MultiplierOnlyWinFeature {
    bool enabled = false;
    int maxMultiplierSymbols = 0;
    int minMultiplierSymbols = 0;
};
RECORD(MultiplierOnlyWinFeature, enabled, maxMultiplierSymbols, minMultiplierSymbols)

struct MultiplierJackpotCombination {
    double payout = 0;
    std::vector<std::string> symbols;
};
RECORD(MultiplierJackpotCombination, payout, symbols)

struct MultiplierJackpotsFeature {
    bool enabled = false;
    std::vector<MultiplierJackpotCombination> combinations;
};
RECORD(MultiplierJackpotsFeature, enabled, combinations)

/// The server evaluates all of them; the client only names the payouts of the first three.
struct ServerFeatures {
    std::optional<SymbolCombinationFeature> anyBars, barWhite7, mixedSevens;
    ToggleFeature multiplierWild;
    MultiplierOnlyWinFeature multiplierOnlyWin;
    MultiplierJackpotsFeature multiplierJackpots;
};
RECORD(ServerFeatures, anyBars, barWhite7, mixedSevens, multiplierWild, multiplierOnlyWin, multiplierJackpots)

struct ServerSymbolInfo {
    int id = 0;
    std::string name, group;
    /// A wild's multipliers; empty for the others.
    std::vector<double> multiplier;
    double payout = 0;
    std::string description;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, group, multiplier, payout, description, minMatch)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    std::optional<PaylineData> paylines;
};
RECORD(ServerUIData, paylines)

struct ServerPlayer {
    std::optional<double> balance;
};
RECORD(ServerPlayer, balance)

struct InitData {
    std::optional<ServerGameData> gameData;
    std::optional<ServerFeatures> features;
    std::optional<ServerUIData> uiData;
    std::optional<ServerPlayer> player;
    JackpotData jackpotData;
};
RECORD(InitData, gameData, features, uiData, player, jackpotData)

struct ServerPosition {
    int row = 0;
    int col = 0;
};
RECORD(ServerPosition, row, col)

struct ServerWinLine {
    int lineId = -1;
    int lineIndex = -1;
    Json symbolId;
    /// Pairs, one-number lists, flat indices or their texts.
    Json positions;
    std::vector<ServerPosition> matchedPositions;
    double payout = 0, winAmount = 0;
};
RECORD(ServerWinLine, lineId, lineIndex, symbolId, positions, matchedPositions, payout, winAmount)

struct ServerWaysWin {
    Json symbolId;
    std::vector<ServerPosition> matchedPositions;
    double winInCash = 0;
};
RECORD(ServerWaysWin, symbolId, matchedPositions, winInCash)

struct ServerPayload {
    /// Rows of symbol ids, as texts or numbers.
    Json reels;
    double totalWin = 0, winAmount = 0, grandTotalWin = 0;
    std::vector<ServerWinLine> winningLines;
    bool isRoundOver = false;
    std::vector<ServerWaysWin> waysWins;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, winningLines, isRoundOver, waysWins)

struct ServerSpinResponse {
    Json matrix;
    std::optional<ServerPlayer> player;
    std::optional<ServerPayload> payload;
};
RECORD(ServerSpinResponse, matrix, player, payload)

// What the rest of the game reads.

struct SymbolInfo {
    int id = 0;
    std::string name, description, group;
    std::vector<double> multipliers;
    bool isWild = false;
    int wildMultiplier = 1;
    int minMatch = 3;
};

struct GameConfig {
    int reelCount = 3;
    int rowCount = 3;
    int symbolCount = 12;
    int paylineCount = 1;
    std::vector<std::vector<int>> paylines;
    std::vector<double> availableBets;
    std::vector<SymbolInfo> symbols;
    double creditDivisor = 1;
    std::optional<ServerFeatures> features;

    const SymbolInfo* FindSymbol(int id) const {
        const auto found = std::ranges::find(symbols, id, &SymbolInfo::id);
        return found == symbols.end() ? nullptr : &*found;
    }
};

} // namespace Platform::Games::SL_NOXA
