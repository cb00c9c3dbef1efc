#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_NIRA {

using namespace Kit;
using namespace Kit::LineSlot;

/// What the init has beside the template's: the spins that five, four and three scatters award, and the multipliers
/// of all of a kind.
struct ParadeInit {
    std::vector<int> freeSpinCounts;
    std::vector<int> allKindMults;
};
RECORD(ParadeInit, freeSpinCounts, allKindMults)

struct FreeSpin {
    bool freeSpin = false;
    /// The spins of the run that starts, all of them.
    int freeSpincount = 0;
};
RECORD(FreeSpin, freeSpin, freeSpincount)

struct GoldCol {
    bool isGoldCol = false;
    /// Reels, from 0.
    std::vector<int> goldCols;
};
RECORD(GoldCol, isGoldCol, goldCols)

struct FeatureAll {
    bool isFeatureAll = false;
};
RECORD(FeatureAll, isFeatureAll)

/// A result's features; one that is left out is off.
struct ParadeFeatures {
    FreeSpin freeSpin;
    GoldCol goldCol;
    FeatureAll featureAll;
};
RECORD(ParadeFeatures, freeSpin, goldCol, featureAll)

} // namespace Platform::Games::SL_NIRA
