/*
 * Splits a paytable popup into pages, one of them active at a time, with the arrows, counter,
 * lights and numbered buttons that the options ask for. Build creates the page nodes and controls,
 * wires the clicks and opens page 0. The arrows go through TurnPage, the numbered and close
 * buttons straight to GoToPage. GoToPage alone moves `paginationCounter`, and it brings the
 * controls into line with it in the same call.
 */
#include "kit/line_slot/PaytablePages.h"

namespace Kit::LineSlot {
namespace {

// The field bears the name of the private counter but is read through CurrentPage.
const auto info =
    Reflect<PaytablePages>("Kit.LineSlot", "PaytablePages").Field("paginationCounter", &PaytablePages::CurrentPage);

} // namespace

PaytablePages::PaytablePages(AudioController& audio, const PaytablePagesOptions& options)
    : audio(audio), wraps(options.wraps), arrowsAlwaysOn(options.arrowsAlwaysOn), turnsClick(options.turnsClick),
      counterFormat(options.counterFormat) {
    // This only reserves room. The pages and arrows come from Build, and until then GoToPage turns
    // every index away.
    PageList.reserve(options.count);
}

// The order matters: GoToPage uses both arrows without checking them, so its first call has to
// come after they are made.
PaytablePages& PaytablePages::Build(Node& popup, Node& holder, AudioController& audio,
                                    const PaytablePagesOptions& options) {
    PaytablePages& pages = holder.Add<PaytablePages>(audio, options);
    for (int index = 0; index < options.count; ++index)
        pages.PageList.emplace_back(Group(holder, fmt::format("Page{}", index), {.anchor = Anchor::Fill}));

    const Vec2 size = popup.Size();
    // Places are measured from the popup's centre, so this is 64 above its bottom edge: -436 for a
    // popup 1000 high.
    const float y = -size.y / 2 + 64;
    if (options.lights) {
        Node& row = Row(holder, "Lights", {.anchor = Anchor::Bottom, .at = {0, -10}, .spacing = 26});
        for (int index = 0; index < options.count; ++index) {
            Node& light = Group(row, fmt::format("Light{}", index), {Anchor::Center, {}, {30, 30}});
            Panel(light, "Off", {.anchor = Anchor::Fill, .fill = Rgb(0xffffff, 0.25f), .radius = Shape::round});
            pages.LightList.emplace_back(Panel(
                light, "On", {.anchor = Anchor::Fill, .fill = Assets::GetColor("accent"), .radius = Shape::round}));
        }
    }
    if (options.arrowsAtSides) {
        pages.Previous_Button =
            RoundButton(holder, options.previousName,
                        {.anchor = Anchor::Left, .at = {-40, 0}, .size = {84, 84}, .icon = "chevron-left"});
        pages.Next_Button =
            RoundButton(holder, options.nextName,
                        {.anchor = Anchor::Right, .at = {40, 0}, .size = {84, 84}, .icon = "chevron-right"});
    } else {
        pages.Previous_Button = RoundButton(popup, options.previousName,
                                            {.at = {-size.x / 2 + 90, y}, .size = {84, 84}, .icon = "chevron-left"});
        pages.Next_Button = RoundButton(popup, options.nextName,
                                        {.at = {size.x / 2 - 90, y}, .size = {84, 84}, .icon = "chevron-right"});
    }
    pages.Previous_Button->onClick.Add(&pages, [&pages] { pages.TurnPage(false); });
    pages.Next_Button->onClick.Add(&pages, [&pages] { pages.TurnPage(true); });
    if (options.counter)
        pages.Pagination_Text = Text(popup, "Pagination_Text", {.at = {0, y}, .size = {220, 70}, .fontSize = 40});
    if (options.pageButtons) {
        Node& row = Row(popup, "PageButtons", {.at = {0, y}, .spacing = 18});
        for (int index = 0; index < options.count; ++index) {
            Button& button = RoundButton(row, fmt::format("Page{}", index + 1),
                                         {.size = {64, 64}, .text = std::to_string(index + 1), .fontSize = 28});
            Panel(button.GetNode(), "Marker",
                  {.anchor = Anchor::Bottom, .at = {0, -12}, .size = {36, 6}, .fill = Color::White, .radius = 3});
            // The open page's button takes no taps, but it is the one that is lit, so that it reads as the page shown
            // rather than as one that cannot be opened.
            button.feedback.disabled = button.feedback.hover;
            if (index < options.turningButtons.value_or(options.count))
                button.onClick.Add(&pages, [&pages, index] { pages.GoToPage(index); });
            // Buttons that turn nothing join the group too, because GoToPage pairs a button's
            // index with the page's.
            pages.paginationButtonGrp.emplace_back(button);
        }
    }
    // The button is found by the node name "Close"; a popup without such a node gets no turn back
    // to the first page.
    if (Node* close = popup.Find("Close"); close && !options.keepsPage)
        close->Require<Button>().onClick.Add(&pages, [&pages] { pages.GoToPage(0); });
    pages.GoToPage(0);
    return pages;
}

PaytablePages& PaytablePages::Build(UIManager& ui, AudioController& audio, const PaytablePagesOptions& options) {
    Node& popup = *ui.PaytablePopup_Object;
    PaytablePages& pages = Build(popup, ui.paytable->GetNode(), audio, options);
    if (options.backButton) {
        pages.Infoback_button =
            TextButton(popup, "Back", {.anchor = Anchor::TopLeft, .at = {26, -26}, .size = {190, 80}, .text = "BACK"});
        // This closes the popup directly and never runs the handler on "Close", so the page stays
        // unless the opening handler below resets it.
        pages.Infoback_button->onClick.Add(&pages, [&ui, shown = Ref<Node>(popup)] { ui.ClosePopup(*shown); });
    }
    if (options.wraps && !options.keepsPage)
        ui.onOpened.Add(&pages, [&pages, shown = Ref<Node>(popup)](const Ref<Node>& opened) {
            // The event hands over whichever node was opened, so the comparison keeps other popups
            // from turning the pages.
            if (opened == shown) pages.GoToPage(0);
        });
    return pages;
}

void PaytablePages::GoToPage(int index) {
    // This check also stops the arrows at the ends when they stay on without wrapping: from the
    // last of 4 pages TurnPage asks for page 4, and nothing changes.
    if (index < 0 || index >= int(PageList.size())) return;
    paginationCounter = index;
    const int last = int(PageList.size()) - 1;
    // With 4 pages and neither option set, page 0 gives code 0, pages 1 and 2 give code 2, and
    // page 3 gives code 1. With either option both arrows stay on, even for a single page.
    if (wraps || arrowsAlwaysOn || (paginationCounter > 0 && paginationCounter < last)) NextPrevButton(2);
    else if (paginationCounter < last) NextPrevButton(0);
    else if (paginationCounter > 0) NextPrevButton(1);
    else {
        // A single page: neither arrow.
        Next_Button->SetInteractable(false);
        Previous_Button->SetInteractable(false);
    }
    if (Pagination_Text)
        Pagination_Text->SetText(fmt::format(fmt::runtime(counterFormat), paginationCounter + 1, PageList.size()));
    for (int page = 0; page <= last; ++page) {
        PageList[page]->SetActive(page == paginationCounter);
        // Lights and page buttons are optional; an empty list fails its size check and is passed
        // over.
        if (page < int(LightList.size())) LightList[page]->SetActive(page == paginationCounter);
        if (page >= int(paginationButtonGrp.size())) continue;
        paginationButtonGrp[page]->SetInteractable(page != paginationCounter);
        // The result of Find is used unchecked, so each page button must keep the child "Marker"
        // that Build gives it.
        paginationButtonGrp[page]->GetNode().Find("Marker")->SetActive(page == paginationCounter);
    }
}

void PaytablePages::NextPrevButton(int code) const {
    if (code < 0 || code > 2) return;
    // Each test names the code that turns the arrow off: 1 stops next, 0 stops previous, and 2
    // stops neither.
    Next_Button->SetInteractable(code != 1);
    Previous_Button->SetInteractable(code != 0);
}

void PaytablePages::TurnPage(bool next) {
    if (turnsClick) audio->PlayButtonAudio();
    const int count = int(PageList.size());
    const int page = paginationCounter + (next ? 1 : -1);
    // With 4 pages, wrapping takes 4 to 0 and -1 to 3. Without it the number goes on as it is and
    // GoToPage ignores one outside the pages.
    GoToPage(wraps ? Wrap(page, count) : page);
}

// The places are fixed around the page's centre. The text has the heights from 260 down to -40 and
// the picture those from -30 to -250, so a taller text box would run into the picture.
void Prose(Node& page, std::string heading, std::string text, std::string picture) {
    Title(page, "Heading", {.at = {0, 300}, .size = {1200, 80}, .text = std::move(heading), .fontSize = 56});
    Text(page, "Text", {.at = {0, 110}, .size = {1300, 300}, .text = std::move(text), .fontSize = 36, .wrap = true});
    Picture(page, "Picture", {.at = {0, -140}, .size = {600, 220}, .sprite = std::move(picture), .fit = Fit::Contain});
}

} // namespace Kit::LineSlot
