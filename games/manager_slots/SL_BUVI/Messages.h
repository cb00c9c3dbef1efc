/*
 * Holds the symbol ids and the plain structs for the game's init and round results. Payload is the
 * root of a result: FreeSpinFeatures reads the free spin count and the dice multipliers from it,
 * and its board bonus is the type that BonusManager plays. Optional members keep "not sent" apart
 * from zero or false.
 */
#pragma once

#include "kit/slot_manager/Records.h"

namespace Platform::Games::SL_BUVI {

using namespace Kit;
using Managed::Cell;

constexpr int TycoonSymbolId = 0;
// The start grid draws ids 0 to 10, so this one and the two below do not appear in it.
constexpr int BoardSymbolId = 11;
constexpr int ScatterSymbolId = 12;
constexpr int MultiplierSymbolId = 13;
/// The reels on which the scatter shows as its right and its left half.
constexpr int RightHalfReel = 3;
// Reels count from 0, so 3 and 4 are the 4th and 5th of the five.
constexpr int LeftHalfReel = 4;

struct CheckersBonusConfig {
    int rollsCount = 0;
};
RECORD(CheckersBonusConfig, rollsCount)

/// The member "features" of the init.
struct Features {
    std::optional<CheckersBonusConfig> checkersBonus;
};
RECORD(Features, checkersBonus)

struct InitFeatures {
    std::optional<Features> features;
};
RECORD(InitFeatures, features)

struct ScatterTriggerPosition {
    int row = 0;
    int column = 0;
};
RECORD(ScatterTriggerPosition, row, column)

struct FreeGames {
    // Already lowered for the spin just played; the magic dice find their row from it and
    // totalSpins.
    int spinsRemaining = 0;
    int totalSpins = 0;
    double totalWinCash = 0;
    std::vector<ScatterTriggerPosition> scatterTriggerPosition;
};
RECORD(FreeGames, spinsRemaining, totalSpins, totalWinCash, scatterTriggerPosition)

struct MagicDiceMultiplier {
    int row = 0;
    // The dice sequence places a multiplier by this column and takes the row from the free spin
    // count. A column off the grid gets no shot.
    int col = 0;
    int multiplier = 0;
};
RECORD(MagicDiceMultiplier, row, col, multiplier)

struct Vault {
    int minMultiplier = 0;
    int maxMultiplier = 0;
};
RECORD(Vault, minMultiplier, maxMultiplier)

/// One cell of the board; what it is, is the first of these that holds: end, reset, vault, extra rolls, coin.
struct Board {
    // Not optional like the others, since a coin is what remains when none of them holds.
    double multiplier = 0;
    std::optional<int> addRolls;
    std::optional<bool> isEnd;
    std::optional<Vault> vault;
    std::optional<bool> resetPosition;
};
RECORD(Board, multiplier, addRolls, isEnd, vault, resetPosition)

struct Roll {
    int dice1 = 1;
    int dice2 = 1;
    int sum = 0;
    int position = 0;
    bool isEnd = false;
    double winInCash = 0;
    std::optional<int> rollsAdded;
    std::optional<bool> isReset;
};
RECORD(Roll, dice1, dice2, sum, position, isEnd, winInCash, rollsAdded, isReset)

struct CheckersBonus {
    bool triggered = false;
    std::vector<Board> board;
    double winInCash = 0;
    std::vector<Roll> rolls;
};
RECORD(CheckersBonus, triggered, board, winInCash, rolls)

struct Payload {
    double winAmount = 0;
    double linesWinAmount = 0;
    std::vector<Managed::PositionedLineWin> lineWins;
    bool isFreeSpinTriggered = false;
    bool isFreeSpinActive = false;
    std::optional<FreeGames> freeGames;
    std::vector<MagicDiceMultiplier> magicDiceMultipliers;
    bool goldenMultiplierApplied = false;
    // Absent and present but not triggered are separate states, as the bonus carries its own flag.
    std::optional<CheckersBonus> checkersBonus;
};
RECORD(Payload, winAmount, linesWinAmount, lineWins, isFreeSpinTriggered, isFreeSpinActive, freeGames,
       magicDiceMultipliers, goldenMultiplierApplied, checkersBonus)

} // namespace Platform::Games::SL_BUVI
