/*
 * Shows the player's past rounds as a table of up to eight rows with four paging buttons. A tap
 * asks the server for a page, and the rows and page numbers change only when OnDataReceived gets
 * the answer. Until then waitingForData holds back further requests. The buttons work in two
 * pairs, back and forward, and each pair is switched as one.
 */
#include "HistoryController.h"
#include "Look.h"
#include "SocketIOManager.h"

namespace Platform::Games::ML_PIRO {

// Row numbers are counted with this too, so it must equal the number of rounds in a page from the
// server.
constexpr int rowsOfAPage = 8;

struct HistoryColumn {
    const char* heading;
    float x, width;
};
// The order must match the texts in AddRow; the last column is the card, which is drawn apart from
// them.
constexpr std::array<HistoryColumn, 7> HistoryColumns{{{"No", -455, 60},
                                                       {"Round", -345, 150},
                                                       {"Date", -115, 300},
                                                       {"Bet", 100, 110},
                                                       {"Win", 215, 110},
                                                       {"P/L", 330, 110},
                                                       {"Card", 440, 90}}};

HistoryController::HistoryController(Node& sheet, Table& parts) : table(parts) {
    for (const HistoryColumn& column : HistoryColumns)
        Cell(sheet, "Column", {column.x, 320}, {column.width, 36}, column.heading, Gold);
    HistoryRows = Group(sheet, "Rows");
    // The page number and the page count, each a plain number, either side of the sheet's own stroke.
    CurrentPageInfo_Text = Cell(sheet, "CurrentPage", {-50, -395}, {70, 48});
    Cell(sheet, "PageStroke", {0, -395}, {30, 48}, "/");
    TotalPageInfo_Text = Cell(sheet, "TotalPage", {50, -395}, {70, 48});
    const auto pager = [&](const char* name, float x, const char* icon) -> Button& {
        return RoundButton(sheet, name, {.at = {x, -395}, .size = {80, 80}, .icon = icon});
    };
    PrevPageDouble_Button = pager("First", -250, "chevrons-left");
    PrevPage_Button = pager("Previous", -150, "chevron-left");
    NextPage_Button = pager("Next", 150, "chevron-right");
    NextPageDouble_Button = pager("Last", 250, "chevrons-right");
    // Both pairs start out of reach, and with page 1 of 1 the ShowPaging call below leaves them
    // so.
    SetReach(Back(), false);
    SetReach(Forward(), false);
    // A button that can go no further is put out of reach with its partner only as it is tapped; one that goes
    // brings back the pair that leads the other way.
    const auto turns = [this](Ref<Button> button, std::function<bool()> allowed, std::function<int()> page, bool back) {
        // The functions are copied into the handler, which outlives this constructor. They read
        // the page numbers at the tap, not now.
        button->onClick.Add(this, [this, allowed, page, back] {
            const auto [same, other] = back ? std::pair{Back(), Forward()} : std::pair{Forward(), Back()};
            // On page 3 of 3 a tap on Next sends nothing and disables Next and Last.
            if (!allowed()) return SetReach(same, false);
            RequestPage(page());
            // From page 1 of 3, Next enables the back pair at once, before page 2 has arrived.
            SetReach(other, true);
        });
    };
    turns(PrevPageDouble_Button, [this] { return currentPage >= 2; }, [] { return 1; }, true);
    turns(PrevPage_Button, [this] { return currentPage >= 2; }, [this] { return currentPage - 1; }, true);
    turns(NextPage_Button, [this] { return currentPage < totalPages; }, [this] { return currentPage + 1; }, false);
    turns(NextPageDouble_Button, [this] { return currentPage < totalPages; }, [this] { return totalPages; }, false);
    ShowPaging();
}

void HistoryController::RequestPage(int page) {
    // The exchange sets the flag and gives its old value, so taps during a running request send
    // nothing.
    if (!std::exchange(waitingForData, true)) table.socketManager->SendHistory(page);
}

void HistoryController::OnDataReceived(const HistoryPayload& page) {
    // Cleared before the check, so that an answer without data does not block paging for good.
    waitingForData = false;
    if (!page.history || !page.meta) return;
    // Must be set before the rows are added, since AddRow numbers them from currentPage.
    currentPage = page.meta->page;
    totalPages = page.meta->pages;
    HistoryRows->DestroyChildren();
    // A longer answer is cut at eight rows; a shorter one gives fewer.
    for (int index = 0; index < std::min(int(page.history->size()), rowsOfAPage); ++index)
        AddRow((*page.history)[index], index);
    ShowPaging();
}

void HistoryController::AddRow(const HistoryRound& round, int index) {
    // Rows are 74 high at steps of 78, which leaves a gap of 4: the first sits at 252, the eighth
    // at -294.
    Node& row = Panel(*HistoryRows, "Row",
                      {.at = {0, 252 - 78 * index}, .size = {990, 74}, .fill = Rgb(0xffffff, 0.07f), .radius = 12});
    // The first row of page 3 is number 0 + 1 + 2 * 8 = 17. The 64-bit step keeps a very large
    // page number from overflowing. A bet of 10 that wins 4 gives -6 in the P/L column.
    const std::array texts{std::to_string(index + 1 + (std::int64_t(currentPage) - 1) * rowsOfAPage),
                           round.round_id,
                           round.created_at,
                           FormatListAmount(round.bet_amount),
                           FormatNumber(round.win_amount),
                           FormatNumber(round.win_amount - round.bet_amount)};
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const HistoryColumn& column = HistoryColumns[at];
        Cell(row, Replace(column.heading, "/", ""), {column.x, 0}, {column.width, 36}, texts[at]);
    }
    Card(row, "Card", {HistoryColumns.back().x, 0}, {round.result_card, round.result_suit}, Color::White,
         InkOf(round.result_suit));
}

void HistoryController::ShowPaging() {
    CurrentPageInfo_Text->SetText(std::to_string(currentPage));
    TotalPageInfo_Text->SetText(std::to_string(totalPages));
    // A page that arrives only brings buttons within reach: those that can go no further wait for their tap.
    if (currentPage > 1) SetReach(Back(), true);
    // Page 2 of 3 enables both pairs, page 1 of 3 only the forward one.
    if (currentPage < totalPages) SetReach(Forward(), true);
}

void HistoryController::SetReach(std::array<Ref<Button>, 2> pair, bool on) {
    for (const Ref<Button>& button : pair) button->SetInteractable(on);
}

} // namespace Platform::Games::ML_PIRO
