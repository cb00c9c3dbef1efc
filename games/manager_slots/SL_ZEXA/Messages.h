#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_ZEXA {

using namespace Kit;
using Managed::Cell;

constexpr int ReelCount = 5;
constexpr int RowCount = 4;

enum SymbolId {
    WildSymbolId = 8,
    YellowMoonSymbolId = 9,
    BoostSymbolId = 10,
    PurpleMoonSymbolId = 11,
    ScatterSymbolId = 12,
};

/// What the moons of a result count toward: the moons of both kinds.
inline bool IsMoon(int symbolId) { return symbolId == YellowMoonSymbolId || symbolId == PurpleMoonSymbolId; }

/// A cell of the server's, by reel and row.
struct BoostPosition {
    int reel = 0;
    int position = 0;

    Cell ToCell() const { return {position, reel}; }
};
RECORD(BoostPosition, reel, position)

/// A yellow moon's label: a value, or a tier.
struct B {
    int reel = 0;
    int position = 0;
    double value = 0;
    bool isJackpot = false;
    std::string jackpotName;
};
RECORD(B, reel, position, value, isJackpot, jackpotName)

struct MysteryRevealed {
    int reel = 0;
    int position = 0;
    double value = 0;
};
RECORD(MysteryRevealed, reel, position, value)

struct LineWin {
    /// [row, reel] pairs.
    std::vector<std::vector<int>> positions;
};
RECORD(LineWin, positions)

struct LevelProgress {
    double total_progress = 0;
};
RECORD(LevelProgress, total_progress)

struct LockedSymbol {
    int reel = 0;
    int position = 0;
    double value = 0;
    bool isJackpot = false;
    std::string jackpotName;
    bool isBoost = false;

    Cell ToCell() const { return {position, reel}; }
};
RECORD(LockedSymbol, reel, position, value, isJackpot, jackpotName, isBoost)

inline const std::string HoldAndWinMode = "HOLD_AND_WIN";
inline const std::string FreeSpinsMode = "FREE_SPINS";

struct State {
    std::string mode;
    int respinsLeft = 0;
    int freeSpinsLeft = 0;
    double totalFreeSpinWin = 0;
    std::vector<LockedSymbol> lockedSymbols;
    /// A tier, "BOOST", or a value as text, for each slide to come.
    std::optional<std::vector<std::string>> fortuneSlideQueue;
};
RECORD(State, mode, respinsLeft, freeSpinsLeft, totalFreeSpinWin, lockedSymbols, fortuneSlideQueue)

struct Payload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
    std::vector<B> bs;
    int bs_count = 0;
    bool is_boost = false;
    std::vector<BoostPosition> boost_positions;
    double boostWin = 0;
    bool freeSpinTriggered = false;
    std::vector<MysteryRevealed> mysteryRevealed;
    LevelProgress levelProgress;
    State state;
    bool is_grand = false;
    double grand_win = 0;
};
RECORD(Payload, winAmount, lineWins, bs, bs_count, is_boost, boost_positions, boostWin, freeSpinTriggered,
       mysteryRevealed, levelProgress, state, is_grand, grand_win)

struct Jackpots {
    double mini = 0;
    double minor = 0;
    double major = 0;
    double grand = 0;
};
RECORD(Jackpots, mini, minor, major, grand)

struct Features {
    Jackpots jackpots;
};
RECORD(Features, jackpots)

/// The sprite of a tier's label on a moon ("label-mini" ...), or of a slide ("slide-mini" ...), after upper-casing;
/// empty for any other name. A boost names one only where `withBoost`.
std::string TierSprite(std::string_view prefix, std::string_view name, bool withBoost);

/// Cells of [row, reel] pairs; other shapes are no cell.
std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions);

} // namespace Platform::Games::SL_ZEXA
