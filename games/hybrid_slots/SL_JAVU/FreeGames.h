#pragma once

#include "kit/slot_client/FreeSpinCounter.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// Free games as the template offers and sums them up; the balance that they held is let go once they are taken.
class FreeGames final : public Slot::FreeSpinCounter {
public:
    using Slot::FreeSpinCounter::FreeSpinCounter;

    Routine Conclude(double totalWin, int spinsUsed) override {
        co_await Slot::FreeSpinCounter::Conclude(totalWin, spinsUsed);
        onTaken.Raise();
    }

    Event<> onTaken;
};

} // namespace Platform::Games::SL_JAVU
