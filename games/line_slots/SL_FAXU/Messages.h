#pragma once

// The record of this game's own results: a feature block with the free-spin award.

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_FAXU {

using namespace Kit;
using namespace Kit::LineSlot;

struct FreeSpin {
    bool isTriggered = false;
    /// What the run has left, by the server's count.
    int freeSpinCount = 0;
    /// The symbol that fills reels during the run, as a whole number in a text.
    std::string expandingSymbolId;
};
RECORD(FreeSpin, isTriggered, freeSpinCount, expandingSymbolId)

} // namespace Platform::Games::SL_FAXU
