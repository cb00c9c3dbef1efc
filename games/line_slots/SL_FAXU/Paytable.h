#pragma once

#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_FAXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The rules in three pages, with a light for each. A press beyond the first or the last page changes nothing, and the
/// rules open on the page they were left at.
class PagedRules : public Component {
public:
    static constexpr int pages = 3;

    /// Lays out the paytable of `ui`, with the current total bet at its top.
    static PagedRules& Build(UIManager& ui, AudioController& audio);
    int Page() const { return pager->CurrentPage(); }

    Ref<Label> Bet_text;

private:
    Ref<PaytablePages> pager;
};

} // namespace Platform::Games::SL_FAXU
