#pragma once

#include "kit/Kit.h"

namespace Kit::Slot {

/// Whatever celebrates a big win.
class WinPopup : public Component {
public:
    /// Ends when the popup has closed. `ratio` is the win over the bet or stake.
    virtual Routine ShowBigWin(double win, double ratio) = 0;
    /// Closes at once, for a round that is dropped while it shows.
    virtual void CancelImmediate() {}
};

} // namespace Kit::Slot
