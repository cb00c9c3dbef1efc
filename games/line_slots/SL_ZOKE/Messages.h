#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_ZOKE {

using namespace Kit;
using LineSlot::AudioController;
using LineSlot::Cabinet;
using LineSlot::Cell;

/// The canyon's symbols as the server numbers them: six ranks, then the puma, the eagle, the bear, the wolf, the
/// buffalo, the canyon that stands in for all and the golden buffalo of the free spins. Ids 6 to 12 are large.
enum SymbolId {
    puma = 6,
    eagle = 7,
    bear = 8,
    wolf = 9,
    buffalo = 10,
    canyon = 11,
    goldBuffalo = 12,
    symbolCount = 13
};

inline constexpr int boardRows = 4, boardReels = 6;
inline bool IsLarge(int id) { return id >= puma && id <= goldBuffalo; }

/// The free spins for six, five, four and three golden buffalo, in the base game and during a run.
struct InitFreeSpin {
    std::vector<int> counts;
    std::vector<int> countsDuringFreeSpin;
};
RECORD(InitFreeSpin, counts, countsDuringFreeSpin)

struct InitFeatures {
    InitFreeSpin freeSpin;
};
RECORD(InitFeatures, freeSpin)

struct WildMultiplier {
    int multiplier = 0;
    std::vector<int> position;
};
RECORD(WildMultiplier, multiplier, position)

struct FreeSpin {
    std::vector<WildMultiplier> wildMultiplier;
    bool isTriggered = false;
    int freeSpinCount = 0;
};
RECORD(FreeSpin, wildMultiplier, isTriggered, freeSpinCount)

struct ResultFeatures {
    FreeSpin freeSpin;
};
RECORD(ResultFeatures, freeSpin)

struct WinningCombination {
    double payout = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(WinningCombination, payout, positions)

/// A result as the board reads it, checked.
struct CanyonResult {
    LineSlot::SymbolGrid matrix;
    double winAmount = 0;
    std::vector<WinningCombination> winningCombinations;
    ResultFeatures features;
};

/// A place [row, reel] on the board, or nothing.
std::optional<Cell> TryCell(const std::vector<int>& position);
CanyonResult ReadCanyonResult(const Json& message);
/// The decimals that a value needs, of three at most and at least `minDecimals`: 12.5 needs 1, 0.125 needs 3.
int GetSignificantDecimals(double value, int minDecimals);
/// The value with the decimals that it needs.
std::string SignificantText(double value, int minDecimals = 0);

} // namespace Platform::Games::SL_ZOKE
