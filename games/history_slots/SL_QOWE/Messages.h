#pragma once

#include "kit/slot_client/HistoryRecords.h"

namespace Platform::Games::SL_QOWE {

using namespace Kit;

// The init

struct WheelSegment {
    /// "credits", "freeGames" or "multiplierWheel".
    std::string type;
    double value = 0;
    std::optional<int> count;
    /// The mode of free games: "drumOn" or "velvetRogue".
    std::string feature;
};
RECORD(WheelSegment, type, value, count, feature)

struct WheelBonusConfig {
    std::vector<WheelSegment> wheelSegments;
    std::vector<int> multiplierWheelSegments;
};
RECORD(WheelBonusConfig, wheelSegments, multiplierWheelSegments)

struct ServerFeatures {
    std::optional<WheelBonusConfig> wheelBonus;
};
RECORD(ServerFeatures, wheelBonus)

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::optional<std::string> displayName;
    std::vector<double> multiplier;
    std::vector<double> scatterMultiplier;
};
RECORD(ServerSymbolInfo, id, name, displayName, multiplier, scatterMultiplier)

struct PaylineData {
    std::vector<ServerSymbolInfo> symbols;
};
RECORD(PaylineData, symbols)

struct ServerUIData {
    std::optional<PaylineData> paylines;
};
RECORD(ServerUIData, paylines)

/// The converter refuses one without the game data or the player.
using InitData = Slot::History::InitData<ServerFeatures, ServerUIData>;

// A spin's result

struct ServerLineWin {
    int lineIndex = -1;
    /// The reels, by column, whose cells on the line take part.
    std::vector<int> positions;
    double win = 0;
};
RECORD(ServerLineWin, lineIndex, positions, win)

struct ServerSpinPayload {
    double currentWinning = 0;
    std::vector<ServerLineWin> lineWins;
};
RECORD(ServerSpinPayload, currentWinning, lineWins)

struct ServerFreeGameResult {
    bool isFreeGame = false;
    int freeGameCount = 0;
    /// "drumOn" or "velvetRogue".
    std::string gameType;
    /// [row, column] pairs: every sticky wild of the DrumOn games so far. A result without them leaves the known ones.
    std::optional<std::vector<std::vector<int>>> stickyWildPositions;
    int currentGameIndex = 0;
    double totalRoundWin = 0;
};
RECORD(ServerFreeGameResult, isFreeGame, freeGameCount, gameType, stickyWildPositions, currentGameIndex, totalRoundWin)

struct WheelBonusResultDetail {
    std::string type;
    double value = 0;
    std::optional<int> count;
    std::string feature;
};
RECORD(WheelBonusResultDetail, type, value, count, feature)

struct ServerWheelBonusResult {
    bool triggered = false;
    WheelBonusResultDetail result;
    std::optional<int> multiplierResult;
    double creditAward = 0;
};
RECORD(ServerWheelBonusResult, triggered, result, multiplierResult, creditAward)

struct ServerDriftstepWildsResult {
    std::vector<std::vector<int>> positions;
    bool hasDriftstepWild = false;
};
RECORD(ServerDriftstepWildsResult, positions, hasDriftstepWild)

struct ServerStackedWildsResult {
    std::vector<int> reels;
    bool hasStackedWild = false;
};
RECORD(ServerStackedWildsResult, reels, hasStackedWild)

struct ServerSpinFeatures {
    std::optional<ServerFreeGameResult> freeGame;
    std::optional<ServerWheelBonusResult> wheelBonus;
    std::optional<ServerDriftstepWildsResult> driftstepWilds;
    std::optional<ServerStackedWildsResult> stackedWilds;
};
RECORD(ServerSpinFeatures, freeGame, wheelBonus, driftstepWilds, stackedWilds)

using SpinResponse = Slot::History::GridSpinResponse<ServerSpinPayload, ServerSpinFeatures>;
struct ServerSpinResponse : SpinResponse {
    /// "row:column" to a symbol text that stands in the grid's place.
    std::optional<std::map<std::string, std::string>> cellMetadata;
};
DERIVED_RECORD(ServerSpinResponse, SpinResponse, cellMetadata)

} // namespace Platform::Games::SL_QOWE
