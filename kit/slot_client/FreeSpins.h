#pragma once

#include "kit/Kit.h"

namespace Kit::Slot {

/// The counters of a free-spin round, as the server counts.
struct FreeSpins {
    bool isActive = false;
    int remaining = 0;
    int used = 0;
    int total = 0;
};

/// The look and sound of free spins. The round keeps the counts, puts autoplay aside and locks the controls.
class FreeSpinPresenter : public Component {
public:
    /// A result has triggered them. Ends when the announcement is taken; the count is shown after it.
    /// Not called for free spins that a feature enters itself.
    virtual Routine Announce(int spins) = 0;
    virtual void ShowCount(int played, int total) = 0;
    /// Ends when the base game is back; autoplay resumes after it.
    virtual Routine Conclude(double totalWin, int spinsUsed) = 0;
};

} // namespace Kit::Slot
