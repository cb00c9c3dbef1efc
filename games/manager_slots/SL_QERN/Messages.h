/*
 * Holds the records that carry the server's answers to the game: the wheel's slices from the init,
 * and for a spin the line wins, the wheel's result and the state of the free games. Each struct is
 * paired with a `RECORD` line that names its fields, so a new field belongs in both places.
 */
#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_QERN {

using namespace Kit;

constexpr int BonusWheelSymbolId = 11;

struct WheelSlice {
    std::string type;
    double value = 0;
};
RECORD(WheelSlice, type, value)

struct PrizeWheel {
    std::vector<WheelSlice> slices;
};
RECORD(PrizeWheel, slices)

/// The member "features" of the init.
struct Features {
    PrizeWheel prizeWheel;
};
RECORD(Features, prizeWheel)

struct ProgressivePrizeWheel {
    int sliceIndex = 0;
    std::string prizeName;
    double winCash = 0;
    std::map<std::string, double> prizes;
    /// Only their number matters.
    std::vector<Json> slices;
};
RECORD(ProgressivePrizeWheel, sliceIndex, prizeName, winCash, prizes, slices)

struct PrizeWheelResult {
    int sliceIndex = 0;
    std::string type;
    double winCash = 0;
    std::optional<ProgressivePrizeWheel> progressivePrizeWheel;
};
RECORD(PrizeWheelResult, sliceIndex, type, winCash, progressivePrizeWheel)

struct FreeGameOption {
    int spins = 0;
    // Multiplied by the total bet before it is shown on a card.
    double scatterValueMultiplier = 0;
};
RECORD(FreeGameOption, spins, scatterValueMultiplier)

struct FreeGamesChoice {
    int scatterSymbolId = -1;
};
RECORD(FreeGamesChoice, scatterSymbolId)

struct FreeGamesResult {
    // Below 1, the counter shows `totalFreeGamesCount` less `completedFreeGamesCount` instead.
    int spinsRemaining = 0;
    int totalSpins = 0;
    int totalFreeGamesCount = 0;
    int completedFreeGamesCount = 0;
    double totalWinCash = 0;
    FreeGamesChoice optionChosen;
};
RECORD(FreeGamesResult, spinsRemaining, totalSpins, totalFreeGamesCount, completedFreeGamesCount, totalWinCash,
       optionChosen)

struct Payload {
    double winAmount = 0;
    std::vector<Managed::PositionedLineWin> lineWins;
    bool prizeWheelTriggered = false;
    // Empty unless the answer carries a wheel result, so test it before reading.
    std::optional<PrizeWheelResult> prizeWheelResult;
    std::vector<WheelSlice> prizeWheelSlices;
    bool pendingFreeGamesChoice = false;
    // The order matters: option 0 fills card 0, and `ChosenIndex` counts in the same order.
    std::vector<FreeGameOption> freeGamesOptions;
    FreeGamesResult freeGames;
};
RECORD(Payload, winAmount, lineWins, prizeWheelTriggered, prizeWheelResult, prizeWheelSlices, pendingFreeGamesChoice,
       freeGamesOptions, freeGames)

} // namespace Platform::Games::SL_QERN
