#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_VUXO {

using namespace Kit;
using namespace Kit::LineSlot;

/// Free spins, in the init as what each count of scatters awards and in a result as what it won.
struct FreeSpin {
    /// For five scatters, then four, and so on.
    std::vector<int> counts;
    /// A multiplier of the bet per line beside each count; 0 for none.
    std::vector<double> mults;
    /// The free spins now left.
    int freeSpinCount = 0;
    bool isTriggered = false;
    /// Won during free spins.
    bool isAdded = false;
};
RECORD(FreeSpin, counts, mults, freeSpinCount, isTriggered, isAdded)

/// What the init and a result have beside the template's; one that is left out is empty.
struct RegattaFeatures {
    FreeSpin freeSpin;
    int numberOfLines = 0;
    /// Reels, from 0, that turn wild in this spin.
    std::vector<int> wildCols;
};
RECORD(RegattaFeatures, freeSpin, numberOfLines, wildCols)

struct LineWin {
    int lineIndex = 0;
    /// Reels, from 0; how many there are picks the line's colour.
    std::vector<int> positions;
};
RECORD(LineWin, lineIndex, positions)

} // namespace Platform::Games::SL_VUXO
