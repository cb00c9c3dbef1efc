#pragma once

#include "kit/line_slot/UIManager.h"

namespace Kit::LineSlot {

struct PaytablePagesOptions {
    int count = 2;
    /// A button for each page under them, whose marker shows the page that is open; a page button turns silently.
    bool pageButtons = false;
    /// How many of the page buttons, from the first, turn the pages; the others take taps and do nothing. All of them
    /// when none is given.
    std::optional<int> turningButtons = {};
    /// The arrows turn past either end to the other, and every opening of the paytable starts at the first page
    /// (unless `keepsPage`).
    bool wraps = false;
    /// A counter between the arrows, the page shown and the page count ("2  4").
    bool counter = false;
    /// How the counter writes the page shown and the page count.
    std::string counterFormat = "{}  {}";
    /// The close button keeps the page as well, and so does the opening of wrapping pages, so that the paytable always
    /// opens at the page last shown.
    bool keepsPage = false;
    /// A second close button, "Back", at the top left, which keeps the page whatever the close button does.
    bool backButton = false;
    /// The arrows click as they turn.
    bool turnsClick = true;
    /// A light for each page, "Light0" onwards in a row under the pages, whose "On" shows the page that is open.
    bool lights = false;
    /// The arrows stand at the pages' left and right edges, halfway up, in place of the popup's bottom corners.
    bool arrowsAtSides = false;
    std::string previousName = "Previous", nextName = "Next";
    /// The arrows take presses at either end as well, where a press clicks and changes nothing.
    bool arrowsAlwaysOn = false;
};

/// The paytable as pages, turned with a previous and a next button that are off at either end. The popup's close
/// button turns it back to the first page, unless `keepsPage`; any other way of closing it (the back button too) keeps
/// the page for the next opening.
///
///     PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 6, .pageButtons = true});
///     paytable.AddSymbol(pages.Page(0), 0, card);
class PaytablePages : public Component {
public:
    static PaytablePages& Build(UIManager& ui, AudioController& audio, const PaytablePagesOptions& options);
    /// The pages in `holder` and their buttons on `popup`, for a paytable popup of the game's own; `wraps` and
    /// `backButton` take the template's paytable.
    static PaytablePages& Build(Node& popup, Node& holder, AudioController& audio, const PaytablePagesOptions& options);
    PaytablePages(AudioController& audio, const PaytablePagesOptions& options);

    /// Where a page's content goes: a node of the paytable's size.
    Node& Page(int index) const { return *PageList.at(index); }
    /// From 0; outside the pages, nothing changes.
    void GoToPage(int index);
    void TurnPage(bool next);
    int CurrentPage() const { return paginationCounter; }
    /// The arrows' state: 0 only next takes taps, 1 only previous, 2 both; any other code changes nothing.
    void NextPrevButton(int code) const;
    int PageCount() const { return int(PageList.size()); }

private:
    Ref<AudioController> audio;
    std::vector<Ref<Node>> PageList;
    std::vector<Ref<Button>> paginationButtonGrp;
    std::vector<Ref<Node>> LightList;
    bool wraps = false;
    bool arrowsAlwaysOn = false;
    bool turnsClick = true;
    std::string counterFormat;
    Ref<Button> Next_Button, Previous_Button, Infoback_button;
    Ref<Label> Pagination_Text;
    int paginationCounter = 0;
};

/// A page of prose: its heading at the top, the text under it and a picture below.
void Prose(Node& page, std::string heading, std::string text, std::string picture);

} // namespace Kit::LineSlot
