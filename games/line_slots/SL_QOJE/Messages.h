#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_QOJE {

using namespace Kit;
using namespace Kit::LineSlot;

/// The vault's symbols as the server numbers them: seven that pay on lines, the gold bar that stands in for them and
/// doubles their pay, the diamond that raises the multiplier during free spins, and the key that triggers them.
enum SymbolId { goldBar = 7, diamond, key };
/// The paytable entry whose description holds the diamond table.
constexpr std::size_t diamondTableEntry = 7;

/// A line's win: the reels of the line that take part, its amount, and whether the gold bar doubled it.
struct LineWin {
    int line = 0;
    std::vector<int> positions;
    double amount = 0;
    bool usedScatter = false;
};
RECORD(LineWin, line, positions, amount, usedScatter)

/// What a result carries beside the grid and its win. `diamondCount` and `diamondMultiplier` stand for the whole run.
struct VaultResult {
    std::vector<LineWin> wins;
    int freeSpinCount = 0;
    int diamondCount = 0;
    int diamondMultiplier = 1;
    bool isFreeSpinTriggered = false;
    double freeSpinAccBalance = 0;
};

/// One row of the diamond table: the diamonds as the paytable names them, and the multiplier they give.
struct DiamondRow {
    std::string diamonds;
    std::string multiplier;
};

/// The rows of a description whose first line is a heading and whose further lines read "diamonds<TAB>multiplier".
std::vector<DiamondRow> ReadDiamondTable(std::string_view description);

} // namespace Platform::Games::SL_QOJE
