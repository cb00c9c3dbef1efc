#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_DOXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// One winning line of a grid: the line, the reels of its symbols, and what it pays.
struct LineWin {
    int lineIndex = 0;
    std::vector<int> positions;
    double win = 0;
};
RECORD(LineWin, lineIndex, positions, win)

struct FallsPayload {
    double winAmount = 0;
    std::vector<LineWin> lineWins;
};
RECORD(FallsPayload, winAmount, lineWins)

struct FreeSpin {
    /// The spins of the run that starts.
    int freeSpinCount = 0;
    bool isTriggered = false;
};
RECORD(FreeSpin, freeSpinCount, isTriggered)

/// The reel under the golden frame, whether it turns wild as a whole, and the cells that turn wild in free spins.
struct Wild {
    bool isColumnWild = false;
    int column = 0;
    /// Each [row, reel].
    std::vector<std::vector<int>> positions;
};
RECORD(Wild, isColumnWild, column, positions)

struct FallsFeatures {
    FreeSpin freeSpin;
    /// The winning symbols fall away, and the next grid is one more request.
    bool isCascade = false;
    Wild wild;
    /// Of every step of the spin so far.
    double totalCascadeWin = 0;
};
RECORD(FallsFeatures, freeSpin, isCascade, wild, totalCascadeWin)

/// The player of a result; its key is read in any case.
struct Player {
    double Balance = 0;
};
RECORD(Player, Balance)

} // namespace Platform::Games::SL_DOXU
