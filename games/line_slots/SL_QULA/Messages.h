#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_QULA {

using namespace Kit;
using namespace Kit::LineSlot;

/// A line's win: the reels of its cells, read from the right when `direction` is "RTL".
struct NovaWin {
    int line = 0;
    std::vector<int> positions;
    double amount = 0;
    std::string direction;
};
RECORD(NovaWin, line, positions, amount, direction)

struct NovaPayload {
    double winAmount = 0;
    std::vector<NovaWin> wins;
};
RECORD(NovaPayload, winAmount, wins)

struct NovaFreeSpin {
    bool isFreeSpin = false;
};
RECORD(NovaFreeSpin, isFreeSpin)

/// One board to show: the spin's own, or one of the flare's special spins.
struct Board {
    /// A cell whose text is no whole number is `keptCell`: it keeps its picture.
    SymbolGrid matrix;
    NovaPayload payload;
    /// Those cells' texts, logged as the board is shown.
    std::vector<std::pair<Cell, std::string>> unread = {};
};

} // namespace Platform::Games::SL_QULA
