#pragma once

#include "kit/popups/WinCelebration.h"

namespace Kit::Slot {

/// Whatever celebrates a big win, for the round to await.
class WinPopup : public WinCelebration {
public:
    /// Ends when the popup has closed. `ratio` is the win over the bet or stake.
    virtual Routine ShowBigWin(double win, double ratio) = 0;

protected:
    using WinCelebration::WinCelebration;
};

} // namespace Kit::Slot
