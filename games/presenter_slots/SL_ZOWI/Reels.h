#pragma once

#include "kit/presenter_slot/Round.h"

namespace Platform::Games::SL_ZOWI {

/// The reels of the board-bonus game, whose win is heard with its lines only when no big-win popup has sounded for it
/// and no golden cats have won free spins.
class SlotView final : public Presenter::SlotView {
public:
    using Presenter::SlotView::SlotView;

    /// Set by the round before its lines show.
    bool soundsLines = true;

protected:
    bool SoundsWin(const WinShow&) const override { return soundsLines; }
};

} // namespace Platform::Games::SL_ZOWI
