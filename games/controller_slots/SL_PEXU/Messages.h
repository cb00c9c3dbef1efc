/*
 * Defines the records that the game reads from the server's init and spin results, from wheel
 * contents to line wins. Each RECORD line names all the fields of the struct above it, so a field
 * that is added or renamed has to be changed in both places.
 */
#pragma once

#include "kit/slot_controller/Records.h"

namespace Platform::Games::SL_PEXU {

using namespace Kit;
using namespace Kit::Controller;

inline constexpr int ladyId = 9;
// LayGold compares with this id to mark the wild icon as gold along with the symbol.
inline constexpr int wildId = 10;

struct FeatureValue {
    std::string type;
    int value = 0;
};
RECORD(FeatureValue, type, value)

struct WheelFeature {
    std::vector<FeatureValue> featureValues;
};
RECORD(WheelFeature, featureValues)

struct Bonus {
    WheelFeature smallWheelFeature, mediumWheelFeature, largeWheelFeature;
};
RECORD(Bonus, smallWheelFeature, mediumWheelFeature, largeWheelFeature)

struct Features {
    Bonus bonus;
};
RECORD(Features, bonus)

/// Reads [row, col]. What is too short lies off the board.
inline Cell CellOf(const std::vector<int>& pair) { return pair.size() < 2 ? Cell{-1, -1} : Cell{pair[0], pair[1]}; }

struct Position {
    std::vector<int> position;
};
RECORD(Position, position)

struct LineWin {
    std::vector<Position> positions;
    // PlaySyncedPass uses only its length, to tell how many of the leading positions go into
    // `resetCells`.
    std::vector<int> pattern;
    double payout = 0;
};
RECORD(LineWin, positions, pattern, payout)

struct GoldenPositions {
    int symbolId = 0;
    std::vector<std::vector<int>> positions;
};
RECORD(GoldenPositions, symbolId, positions)

/// A streak on one row; `positions` are its columns.
struct GoldenSymbols {
    int row = 0;
    std::vector<int> positions;
    // Kept apart from the size of `positions`, so the banner checks each index before it reads a
    // column.
    int count = 0;
};
RECORD(GoldenSymbols, row, positions, count)

struct WheelBonus {
    std::string wheelType;
    GoldenSymbols goldenSymbols;
    std::string featureType;
    int featureValue = 0;
    std::vector<std::string> wheelTypeChain;
};
RECORD(WheelBonus, wheelType, goldenSymbols, featureType, featureValue, wheelTypeChain)

struct Payload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
    std::vector<GoldenPositions> goldenPositions;
    WheelBonus wheelBonus;
    // Text with numbers parted by commas, not number pairs as in the other positions;
    // ReadWildPosition parses it.
    std::vector<std::string> wildPositions;
    int freeSpinsRemaining = 0;
    bool iswheeltrigger = false;
    int wildFeaturePending = 0;

    bool IsFreeSpinTrigger() const { return iswheeltrigger && EqualsIgnoreCase(wheelBonus.featureType, "freeSpin"); }
    // A wild prize with nothing pending does not count, so it leads to no further spin.
    bool IsWildTrigger() const {
        return iswheeltrigger && EqualsIgnoreCase(wheelBonus.featureType, "wild") && wildFeaturePending > 0;
    }
};
RECORD(Payload, winAmount, lineWins, goldenPositions, wheelBonus, wildPositions, freeSpinsRemaining, iswheeltrigger,
       wildFeaturePending)

} // namespace Platform::Games::SL_PEXU
