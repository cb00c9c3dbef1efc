#pragma once

#include "kit/keno/Messages.h"

namespace Platform::Games::KN_SOBE {
using namespace Kit;

inline constexpr int cellCount = 25;

struct SentDeta {
    int betIndex = 0;
    /// "MN" for one cell, "CASH" to cash out, "AT" for a whole auto-bet round.
    std::string Event;
    std::vector<int> picks;
    int mines = 0;
};
RECORD(SentDeta, betIndex, Event, picks, mines)

struct Payload {
    double currentWinning = 0;
    /// Cells count from 1, in grid order.
    std::vector<int> mines;
    bool isMine = false;
    bool isCashOut = false;
};
RECORD(Payload, currentWinning, mines, isMine, isCashOut)

struct Root {
    std::optional<Payload> payload;
    std::optional<Keno::Player> player;
};
RECORD(Root, payload, player)

} // namespace Platform::Games::KN_SOBE
