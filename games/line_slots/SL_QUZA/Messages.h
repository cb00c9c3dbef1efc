#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_QUZA {

using namespace Kit;
// The template's pieces that this game takes as they are; its slot and bonus are its own.
using LineSlot::Cabinet;
using LineSlot::FreespinOption;
using LineSlot::UIManager;

/// The ember symbols as the server numbers them: ace to nine, the dumplings, the fortune cake, the two kettles and the
/// lantern, then the sun, which carries a value, and the free spins' scroll.
enum SymbolId { ace, kettle = 8, lantern = 10, sun = 11, scroll = 12 };

inline constexpr int gridRows = 8, gridReels = 5, baseRows = 4, optionCount = 5;
/// A sun's value on the reels shows at this share of its size.
inline constexpr float valueScale = 0.75f;
/// An option button past the five that draws one of them, and the one that draws it without telling the server.
inline constexpr int mysteryIndex = 5, silentMysteryIndex = 8;

/// So many suns, from the lowest to the highest, unlock so many rows of the fire grid.
struct BonusTrigger {
    std::vector<int> count;
    int rows = 0;
};
RECORD(BonusTrigger, count, rows)

struct InitFeatures {
    std::vector<FreespinOption> freespinOptions;
    std::vector<int> jackpotMultipliers;
    std::vector<BonusTrigger> bonusTrigger;
};
RECORD(InitFeatures, freespinOptions, jackpotMultipliers, bonusTrigger)

struct FreeSpin {
    bool isFreeSpin = false;
    int count = 0;
};
RECORD(FreeSpin, isFreeSpin, count)

/// A sun's value and its place, row then reel.
struct ScatterValue {
    double value = 0;
    std::vector<int> index;
};
RECORD(ScatterValue, value, index)

struct Bonus {
    bool isTriggered = false;
    std::vector<std::vector<std::string>> matrix;
    int scatterCount = 0;
    int spinCount = 0;
    std::vector<ScatterValue> scatterValues;
};
RECORD(Bonus, isTriggered, matrix, scatterCount, spinCount, scatterValues)

struct ResultFeatures {
    FreeSpin freeSpin;
    Bonus bonus;
};
RECORD(ResultFeatures, freeSpin, bonus)

} // namespace Platform::Games::SL_QUZA
