#pragma once

#include "Messages.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_OKRU {

/// The rally's interface over the template's popups and way out: the paytable's three pages, which turn round at
/// either end and always open at the first, the counts of the free-spin award popup, and what gives way to the
/// popups that open by themselves: the low balance puts the paytable and the settings away, the link's popups those
/// two, the low balance and the free-spin award; the award itself puts nothing away.
class UIManager : public Component {
public:
    static constexpr int pageCount = 3;

    static UIManager& Build(const Cabinet& cabinet);
    UIManager(LineSlot::UIManager& popups, PaytablePages& pages);

    /// The award of a run of `count` spins: it tells how many the player gains over those that were left, and ends
    /// when the run is to start, 2 s later in real time or at once on its START button (`FreeSpin_Button`).
    Routine FreeSpinProcess(int count);

    /// Free spins left in the run as the board shows them; 0 outside a run.
    int localfreespin = 0;
    /// The count of the last award, and the number that it showed as gained.
    int FreeSpins = 0, ExtraSpins = 0;

private:
    void BuildPaytable() const;
    void PutAwayUnder(const Ref<Node>& opened) const;

    Ref<LineSlot::UIManager> popups;
    Ref<PaytablePages> pages;
};

} // namespace Platform::Games::SL_OKRU
