#pragma once

#include "kit/presenter_slot/Records.h"

namespace Platform::Games::SL_ZOWI {

using namespace Kit;
using Presenter::ScatterFeature, Presenter::WildSubstitution, Presenter::ServerUIData, Presenter::ServerLineWin,
    Presenter::ServerScatter, Presenter::ServerSymbolInfo;

struct MapTile {
    /// Read by the words in it, in any case: "COIN", "WHEEL" or "RED", "BOOST", "ARROW" or "SPEED".
    std::string type;
    double value = 0;
};
RECORD(MapTile, type, value)

struct TreasureHuntSettings {
    /// A board bonus is open, to resume after the init.
    bool triggered = false;
    std::vector<MapTile> mapTiles;
    int initialChances = 0;
    std::optional<int> bonusSymbolId;
    /// The maps that the log compares the count with: 3 when not above 0.
    int minTriggerCount = 0;
    bool disabledDuringFreeGames = false;
    /// Only the log tells of them: the coins' worth comes with each roll.
    std::optional<std::vector<int>> goldenCoinPrizes, purpleCoinPrizes;
};
RECORD(TreasureHuntSettings, triggered, mapTiles, initialChances, bonusSymbolId, minTriggerCount,
       disabledDuringFreeGames, goldenCoinPrizes, purpleCoinPrizes)

/// The board bonus as a result tells of it, and where it stands when it opens.
struct TreasureHuntData {
    bool triggered = false;
    /// The cat's tile: the first when it is not one of the board's.
    int markerPosition = 0;
    /// The board's own count when not 1 or more.
    int chancesRemaining = 0;
    double totalBonusWin = 0;
    /// Nothing left to roll: the board shows and ends with its total.
    bool isOver = false;
};
RECORD(TreasureHuntData, triggered, markerPosition, chancesRemaining, totalBonusWin, isOver)

struct ServerFeatures {
    std::optional<ScatterFeature> scatter;
    WildSubstitution wildSubstitution;
    std::optional<TreasureHuntSettings> treasureHunt;
    bool treasureHuntActive = false;
    /// One name or a list of them; read by `Presenter::TextList`.
    Json activeFeature;
    int freeSpinsRemaining = 0;
};
RECORD(ServerFeatures, scatter, wildSubstitution, treasureHunt, treasureHuntActive, activeFeature, freeSpinsRemaining)

using InitData = Presenter::InitData<ServerFeatures>;

struct ServerPayload {
    std::optional<Slot::ServerMatrix> matrix;
    double winAmount = 0;
    /// The free spins' running total: the grand total first.
    std::optional<double> totalWin;
    std::optional<double> grandTotalWin;
    std::vector<ServerLineWin> lineWins;
    std::optional<int> freeSpinsRemaining;
    /// The spins left where `freeSpinsRemaining` gives none above 0.
    std::optional<int> freespinCount;
    /// With a scatter, its award counts as the spins left where the two counts give none.
    bool isFreeSpinTriggered = false;
    std::optional<ServerScatter> scatter;
    /// Any of these, or a triggered `treasureHunt`, starts the board bonus.
    bool treasureHuntActive = false;
    bool bonusTriggered = false;
    bool isBonusTriggered = false;
    std::optional<TreasureHuntData> treasureHunt;
    /// One name or a list of them, as `activeFeature`.
    Json triggeredFeatures;
    Json activeFeature;
};
RECORD(ServerPayload, matrix, winAmount, totalWin, grandTotalWin, lineWins, freeSpinsRemaining, freespinCount,
       isFreeSpinTriggered, scatter, treasureHuntActive, bonusTriggered, isBonusTriggered, treasureHunt,
       triggeredFeatures, activeFeature)

struct ServerSpinResponse {
    std::optional<Slot::ServerPlayer> player;
    std::optional<ServerPayload> payload;
    /// For a payload without them.
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<ServerScatter> scatter;
    std::optional<TreasureHuntData> treasureHunt;
};
RECORD(ServerSpinResponse, player, payload, matrix, scatter, treasureHunt)

struct BoardRoll {
    int dice = 0;
    int previousPosition = 0;
    int currentPosition = 0;
    int finalPosition = 0;
    /// The kind of the tile landed on first, and of the tile a boost carries the marker to.
    std::string tileType, boostedTileType;
    /// What the wheel gives, in words: "COIN", "DICE", "CHANCE"...
    std::string wheelPrize;
    /// Extra throws the wheel gives.
    int diceThrows = 0;
    double coinWin = 0;
    int chancesRemaining = 0;
    double totalBonusWin = 0;
    bool isOver = false;
    int boostSteps = 0;
};
RECORD(BoardRoll, dice, previousPosition, currentPosition, finalPosition, tileType, boostedTileType, wheelPrize,
       diceThrows, coinWin, chancesRemaining, totalBonusWin, isOver, boostSteps)

struct BoardResponse {
    std::optional<Slot::ServerPlayer> player;
    std::optional<BoardRoll> payload;
};
RECORD(BoardResponse, player, payload)

} // namespace Platform::Games::SL_ZOWI
