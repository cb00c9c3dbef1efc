#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_BUXA {

using namespace Kit;

/// The ring bonus, played out in full by the server with the spin: for each of its spins the kind of ring item that
/// the selector stops on (7 is an exit, which costs the life), the three inner symbols, and what the spin won.
struct Result {
    std::vector<int> outerElement;
    std::vector<std::vector<int>> innerElements;
    std::vector<double> winAmount;
};
RECORD(Result, outerElement, innerElements, winAmount)

struct RingBonus {
    bool isTriggered = false;
    Result result;
    /// The whole bonus's win, shown as it starts.
    double amount = 0;
};
RECORD(RingBonus, isTriggered, result, amount)

} // namespace Platform::Games::SL_BUXA
