#pragma once

#include "kit/row_slot/SlotController.h"

namespace Platform::Games::SL_DUVA {

using namespace Kit;
using namespace Kit::Row;

/// A reel that stays where it is through the next respin: `position` is its row, then its column.
struct FrozenIndex {
    std::vector<int> position;
    std::string symbol;
};
RECORD(FrozenIndex, position, symbol)

struct Payload {
    int currentWinning = 0;
    bool isRedRespin = false;
    bool isZeroRespin = false;
    std::vector<FrozenIndex> frozenIndices;
};
RECORD(Payload, currentWinning, isRedRespin, isZeroRespin, frozenIndices)

struct Features {
    std::vector<int> levels;
};
RECORD(Features, levels)

struct GameData {
    std::vector<int> bets;
};
RECORD(GameData, bets)

} // namespace Platform::Games::SL_DUVA
