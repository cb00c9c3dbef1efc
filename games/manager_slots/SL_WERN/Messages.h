#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_WERN {

using namespace Kit;
using Managed::Cell;

/// The coin that sets the wheels going.
constexpr int CoinSymbolId = 7;
/// The slice of the coin whirl that carries no amount.
inline const std::string StarArrowSlice = "STAR_ARROW_SLICE";

/// [row, column] pairs; any other shape is no cell.
std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions);

struct WinningLine {
    int lineIndex = 0;
    double payout = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(WinningLine, lineIndex, payout, positions)

/// One wheel's part of a result. `award` is what the server credits for the whole bonus.
struct WheelOutcome {
    bool triggered = false;
    double award = 0;
    int wheelStopIndex = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(WheelOutcome, triggered, award, wheelStopIndex, positions)

struct FeatureOutcome {
    WheelOutcome coinWhirlBonus;
    WheelOutcome grandCoinWhirlBonus;
};
RECORD(FeatureOutcome, coinWhirlBonus, grandCoinWhirlBonus)

struct Payload {
    std::vector<std::vector<std::string>> reels;
    std::vector<WinningLine> winningLines;
    double totalWin = 0;
    FeatureOutcome features;

    bool IsBonus() const { return features.coinWhirlBonus.triggered || features.grandCoinWhirlBonus.triggered; }
};
RECORD(Payload, reels, winningLines, totalWin, features)

struct AnyPayouts {
    double bars = 0;
    double sevens = 0;
};
RECORD(AnyPayouts, bars, sevens)

struct PayoutSymbol {
    int id = 0;
    double payout = 0;
};
RECORD(PayoutSymbol, id, payout)

/// What an init message tells beyond the template's records.
struct GameSetup {
    std::vector<PayoutSymbol> symbols;
    AnyPayouts anyPayouts;
    /// Texts in wheel order: a number, or `StarArrowSlice`.
    std::vector<std::string> singleSlices;
    std::vector<std::string> doubleSlices;

    /// 0 when the symbol is missing.
    double PayoutOf(int symbolId) const;
};

GameSetup ReadSetup(const Json& init);

} // namespace Platform::Games::SL_WERN
