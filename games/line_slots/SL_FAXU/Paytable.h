#pragma once

#include "kit/line_slot/UIManager.h"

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
    void TurnPage(bool next);
    int Page() const { return paginationCounter; }

    Ref<Label> Bet_text;

private:
    void Show();

    Ref<AudioController> audio;
    std::vector<Ref<Node>> PageList, LightList;
    Ref<Button> Next_Button, Previous_Button;
    int paginationCounter = 0;
};

} // namespace Platform::Games::SL_FAXU
