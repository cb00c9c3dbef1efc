#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_DAKU {

using namespace Kit;
using Managed::Cell;

/// The symbol that sets the prize carousel going, and the one of the gold spin.
inline const std::string CarouselSpinSymbol = "12";
inline const std::string GoldSpinSymbol = "13";
constexpr int ReelCount = 3;
constexpr int RowCount = 3;
/// Ids 1 to 13 each have a win animation of their own; 0 is the blank.
constexpr int SymbolCount = 14;

/// Cells are [reel, row] pairs.
struct WinningLine {
    int lineIndex = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(WinningLine, lineIndex, positions)

struct WheelBonus {
    bool isTriggered = false;
    double awardValue = 0;
};
RECORD(WheelBonus, isTriggered, awardValue)

struct PrizeCarouselSpins {
    int wheelStopIndex = 0;
    double finalAwardValue = 0;
};
RECORD(PrizeCarouselSpins, wheelStopIndex, finalAwardValue)

struct GoldSpinBonus {
    bool isTriggered = false;
    int wheelStopIndex = 0;
    std::string awardType;
    int multiplier = 0;
    double totalWinAmount = 0;
    bool prizeCarouselTriggered = false;
    PrizeCarouselSpins prizeCarouselSpins;

    bool IsMultiplier() const { return awardType == "multiplier"; }
};
RECORD(GoldSpinBonus, isTriggered, wheelStopIndex, awardType, multiplier, totalWinAmount, prizeCarouselTriggered,
       prizeCarouselSpins)

struct CarouselStop {
    int wheelStopIndex = 0;
};
RECORD(CarouselStop, wheelStopIndex)

struct ResultFeatures {
    CarouselStop prizeCarousel;
};
RECORD(ResultFeatures, prizeCarousel)

/// A result's payload; its reels are columns, top row first.
struct Payload {
    std::vector<std::vector<std::string>> reels;
    std::vector<WinningLine> winningLines;
    double totalWin = 0;
    WheelBonus wheelBonus;
    GoldSpinBonus goldSpinBonus;
    ResultFeatures features;
};
RECORD(Payload, reels, winningLines, totalWin, wheelBonus, goldSpinBonus, features)

struct GoldSpin {
    double jackpotValue = 0;
    std::vector<int> wheelValues;
    std::vector<int> multiplierValues;
};
RECORD(GoldSpin, jackpotValue, wheelValues, multiplierValues)

struct PrizeCarousel {
    std::vector<int> wheelValues;
};
RECORD(PrizeCarousel, wheelValues)

struct AnyPayouts {
    int sevens = 0;
    int bars = 0;
    int defaults = 0;
};
RECORD(AnyPayouts, sevens, bars, defaults)

/// What an init tells beyond the template's records.
struct Features {
    double baseCoinValue = 1;
    PrizeCarousel prizeCarousel;
    GoldSpin goldSpin;
    AnyPayouts anyPayouts;
};
RECORD(Features, baseCoinValue, prizeCarousel, goldSpin, anyPayouts)

struct PayoutSymbol {
    int id = 0;
    int payout = 0;
};
RECORD(PayoutSymbol, id, payout)

struct GameSetup {
    Features features;
    std::vector<PayoutSymbol> symbols;
    int totalLines = 0;
};

/// An init that cannot be read in part still starts the game, without that part.
GameSetup ReadSetup(const Json& init);
/// The [reel, row] pairs turned into cells; any other shape is left out.
std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions);
/// The result's reels as the template's rows; a cell that does not read as a number holds -1.
Managed::SymbolGrid GridOf(const std::vector<std::vector<std::string>>& reels);

} // namespace Platform::Games::SL_DAKU
