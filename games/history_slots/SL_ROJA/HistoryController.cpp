/*
 * Asks the server for the player's bets one page at a time and shows them as a table that slides
 * in over the game. OpenHistoryPanel only sends a request; the panel appears when
 * OnHistoryDataReceived has read the answer, filled the rows through Show and closed the loading
 * popup. The page arrows go through the same RequestPage, with the panel staying up meanwhile.
 * isLoading lets one request run at a time and is freed by an answer or by a timer. currentPage
 * and totalPages come from the last good answer and steer the arrows.
 */
#include "HistoryController.h"

#include "BigWinPopup.h"

#include "engine/os/TimeZone.h"

namespace Platform::Games::SL_ROJA {
namespace {

// Sets how many rows are built and how they are numbered; the limit sent in RequestPage has to be
// the same number.
constexpr int itemsPerPage = 10;
constexpr float slideDuration = 0.35f;
/// As long as the loading popup waits before it closes by itself.
constexpr float answerWait = 5;
constexpr Color positiveColor = Rgb(0x3ddc7a);
constexpr Color negativeColor = Rgb(0xff5a52);
constexpr Color neutralColor = Color::White;

/// A column's place in the table's one line.
struct Column {
    // Names the node of the header's label and of each row's label; the caption appears in the
    // header alone.
    const char* name;
    const char* caption;
    float x, width;
};
// The order is shared with the list of labels in HistoryRow's constructor, which pairs the two by
// index: a column added, removed or moved here needs the same change there.
constexpr std::array<Column, 8> columns{{{"No", "NO.", -800, 90},
                                         {"BetId", "BET ID", -620, 260},
                                         {"DateTime", "DATE", -365, 250},
                                         {"GameMode", "MODE", -160, 160},
                                         {"StartingBalance", "START", 40, 220},
                                         {"Bet", "BET", 240, 170},
                                         {"WinLoss", "WIN / LOSS", 440, 220},
                                         {"Balance", "BALANCE", 680, 240}}};
constexpr float rowHeight = 56;

Color ResultColor(double amount) { return amount > 0 ? positiveColor : amount < 0 ? negativeColor : neutralColor; }

} // namespace

// Keeps what follows the last underscore, cut to 12 characters: "bet_1234567890123" gives
// "123456789012...", while 12 characters or fewer stay whole. An id that ends in an underscore has
// nothing after it and is used from its start.
std::string ShortBetId(const std::string& id) {
    if (id.empty()) return "-";
    std::string shown = id;
    if (const std::size_t last = id.rfind('_'); last != std::string::npos && last + 1 < id.size())
        shown = id.substr(last + 1);
    return shown.size() >= 13 ? shown.substr(0, 12) + "..." : shown;
}

// Gives the time in the zone of the player's device. A date that cannot be parsed is shown as it
// came, so the row still tells something.
std::string FormatBetDate(const std::string& iso) {
    if (iso.empty()) return "-";
    const std::optional<IsoTime> time = ParseIsoTime(iso);
    if (!time) {
        Log::Warning("[HistoryRow] Date parse failed: {0}", iso);
        return iso;
    }
    return FormatDate(TimeZone::Local().ToLocal(*time), "dd/MM/yyyy HH:mm");
}

HistoryRow::HistoryRow(Node& row) : row(row) {
    // Pointers to the members, so that the loop can fill each one with the label it creates.
    const std::array<Ref<Label>*, 8> texts{&noText,  &betIdText,   &dateTimeText, &gameModeText, &startingBalanceText,
                                           &betText, &winLossText, &balanceText};
    for (std::size_t index = 0; index < columns.size(); ++index)
        *texts[index] = Text(row, columns[index].name,
                             {.at = {columns[index].x, 0}, .size = {columns[index].width, 44}, .fontSize = 30});
    ClearRowData();
}

void HistoryRow::SetRowData(int number, const BetHistoryItem& item) {
    noText->SetText(std::to_string(number));
    betIdText->SetText(ShortBetId(item.betSlipNumber));
    dateTimeText->SetText(FormatBetDate(item.date));
    gameModeText->SetText(item.gameMode);
    startingBalanceText->SetText(FormatMoney(item.startingBalance));
    betText->SetText(FormatMoney(item.bet));
    winLossText->SetText(FormatMoney(item.winLoss));
    winLossText->SetColor(ResultColor(item.winLoss));
    balanceText->SetText(FormatMoney(item.balance));
    row->SetActive(true);
}

// Also hides the row, so a page with fewer bets than rows leaves no empty stripes; SetRowData
// shows it again.
void HistoryRow::ClearRowData() {
    for (const Ref<Label>& text :
         {noText, betIdText, dateTimeText, gameModeText, startingBalanceText, betText, winLossText, balanceText})
        text->SetText("");
    winLossText->SetColor(neutralColor);
    row->SetActive(false);
}

HistoryController::HistoryController(const Slot::Client& client, Node& layer) : client(client) {
    historyPanel = Group(layer, "HistoryPanel");
    Backdrop(*historyPanel, "Shade", {.color = Color::Black.WithAlpha(0.7f)});
    historyPanelRect = Panel(*historyPanel, "Frame", {.size = {1800, 960}, .blocksInput = true});
    Node& frame = *historyPanelRect;
    Title(frame, "Title", {.at = {0, 420}, .size = {800, 80}, .text = "BET HISTORY", .fontSize = 70});
    Node& header = frame.AddChild("Header", {.at = {0, 330}});
    Panel(header, "Rule", {.at = {0, -30}, .size = {1720, 3}, .fill = Rgb(0xe0a83a, 0.8f)});
    for (const Column& column : columns)
        Text(header, column.name,
             {.at = {column.x, 0},
              .size = {column.width, 40},
              .text = column.caption,
              .fontSize = 26,
              .font = Font::Bold,
              .color = Rgb(0xffd36b)});
    Node& rows = frame.AddChild("Rows");
    for (int index = 0; index < itemsPerPage; ++index) {
        // Rows go down from 270 in steps of 56, so the tenth, index 9, stands at 270 - 504 = -234,
        // above the summary at -330.
        Node& row = rows.AddChild(fmt::format("HistoryRow{}", index), {.at = {0, 270 - rowHeight * float(index)}});
        if (index % 2 == 0) Panel(row, "Stripe", {.size = {1720, 52}, .fill = Color::White.WithAlpha(0.05f)});
        historyRows.emplace_back(row.Add<HistoryRow>(row));
    }

    Node& summary = frame.AddChild("Summary", {.at = {0, -330}});
    totalBetsText = Readout(summary, "TotalBets", {.at = {-600, 0}, .size = {260, 90}, .caption = "TOTAL BETS"});
    totalBetValueText =
        Readout(summary, "TotalBetValue", {.at = {-250, 0}, .size = {300, 90}, .caption = "TOTAL STAKED"});
    totalWinLossText = Readout(summary, "TotalWinLoss", {.at = {120, 0}, .size = {300, 90}, .caption = "WIN / LOSS"});
    previousPageButton =
        RoundButton(summary, "PreviousPage", {.at = {460, 0}, .size = {84, 84}, .icon = "chevron-left"});
    pageInfoText = Title(summary, "PageInfo", {.at = {580, 0}, .size = {140, 60}, .fontSize = 46});
    nextPageButton = RoundButton(summary, "NextPage", {.at = {700, 0}, .size = {84, 84}, .icon = "chevron-right"});
    Button& back = TextButton(
        frame, "BackToGame",
        {.at = {0, -430}, .size = {360, 84}, .text = "BACK TO GAME", .style = ButtonStyle::Glass(), .fontSize = 34});

    // Checks the range before the sound and the request: on page 1 a step of -1 gives 0 and is
    // dropped. The page shown does not change here, only when the answer arrives.
    const auto turn = [this](int step) {
        const int page = currentPage + step;
        if (isLoading || page < 1 || page > totalPages) return;
        this->client.audio->Play("page-swipe");
        RequestPage(page);
    };
    previousPageButton->onClick.Add(this, [turn] { turn(-1); });
    nextPageButton->onClick.Add(this, [turn] { turn(1); });
    back.onClick.Add(this, [this] {
        this->client.audio->Play("popup-close");
        CloseHistoryPanel();
    });
    client.session->OnMessage<Json>("BetHistory", this,
                                    [this](const Json& message) { OnHistoryDataReceived(message); });
    historyPanel->SetActive(false);
}

void HistoryController::OpenHistoryPanel() {
    if (isLoading) return;
    // Opening starts from the newest request for page 1, whatever page was shown before; set ahead
    // of RequestPage, which updates the arrows from it.
    currentPage = 1;
    RequestPage(1);
}

void HistoryController::RequestPage(int page) {
    if (isLoading || !client.session->IsConnected()) {
        Log::Warning("[HistoryController] Cannot request data - socketManager null or already loading");
        return;
    }
    // Set before sending, so that a second press finds the request under way.
    isLoading = true;
    UpdateNavigation();
    // An answer that never comes would otherwise keep the history refused until the game restarts.
    unanswered = After(this, answerWait, [this] { isLoading = false; });
    // Only the first page waits behind the popup; on a page turn the old rows stay in view until
    // the new ones replace them.
    if (!IsOpen()) client.popups->ShowLoadingPopup();
    Log::Info("[SocketIO] BetHistory request: page={0}", page);
    client.session->SendDataWithNamespace(
        "request", Json{{"type", "BET_HISTORY"}, {"userId", ""}, {"payload", {{"page", page}, {"limit", 10}}}}.Dump());
}

/// An answer that cannot be read counts as a refused one, so that the history can still be asked for again.
void HistoryController::OnHistoryDataReceived(const Json& message) {
    Log::Info("[SocketIO] BetHistory received: {0}", message.Dump());
    // A timer left running would free isLoading during a later request: with an answer after 1
    // second and the next page asked for at 4, it would fire at 5.
    unanswered.Cancel();
    isLoading = false;
    const Result<BetHistoryResponse> answer = message.As<BetHistoryResponse>();
    // The order matters: the payload is looked at only once the message has parsed and reports
    // success.
    if (!answer || !answer->success || !answer->payload) {
        if (!answer) Log::Error("[SocketIO] BetHistory parse failed: {0}", answer.Error());
        Log::Error("[HistoryController] History request failed");
        // Closed without a callback, so a failed first request leaves the panel shut. If it is
        // already open, its rows and page number stay as they were.
        client.popups->CloseLoadingPopup();
        UpdateNavigation();
        return;
    }
    // The rows are filled before the panel slides in, so it never enters with an earlier page's
    // bets.
    Show(*answer->payload);
    client.popups->CloseLoadingPopup([this] { ShowPanel(); });
}

void HistoryController::Show(const BetHistoryData& data) {
    const PaginationInfo& pages = data.pagination;
    // The answer's page counts, not the one asked for, so the numbering, the page label and the
    // arrows agree with the rows.
    currentPage = pages.page;
    totalPages = pages.totalPages;
    // Every row is cleared first, since the loop below stops at the shorter of the two lists and
    // would leave old bets under a short last page.
    for (const Ref<HistoryRow>& row : historyRows) row->ClearRowData();
    // Numbers run on across pages: the first row of page 3 is (3 - 1) * 10 + 0 + 1 = 21.
    for (std::size_t index = 0; index < historyRows.size() && index < data.betHistory.size(); ++index)
        historyRows[index]->SetRowData((currentPage - 1) * itemsPerPage + int(index) + 1, data.betHistory[index]);
    totalBetsText->SetText(std::to_string(pages.total));
    totalBetValueText->SetText(FormatMoney(pages.totalBetAmount));
    totalWinLossText->SetText((pages.totalWinLoss > 0 ? "+" : "") + FormatMoney(pages.totalWinLoss));
    totalWinLossText->SetColor(ResultColor(pages.totalWinLoss));
    pageInfoText->SetText(fmt::format("{0}/{1}", currentPage, totalPages));
    UpdateNavigation();
}

// The arrows follow the page shown, also while the next one loads: a press then is ignored, unheard.
void HistoryController::UpdateNavigation() {
    previousPageButton->SetInteractable(currentPage > 1);
    nextPageButton->SetInteractable(currentPage < totalPages);
}

void HistoryController::ShowPanel() {
    // A page turn ends here too, and the open panel must not slide in again.
    if (IsOpen()) return;
    historyPanel->SetActive(true);
    // Placed at the right before the tween, which brings it to the middle in 0.35 seconds.
    historyPanelRect->SetX(1920);
    Tweens::MoveX(*historyPanelRect, 0, slideDuration).SetEase(Ease::OutCubic);
}

void HistoryController::CloseHistoryPanel() {
    if (!IsOpen()) return;
    // The panel stays active until the slide has ended; hiding it or clearing its rows earlier
    // would cut the movement short or show an empty table leaving.
    Tweens::MoveX(*historyPanelRect, 1920, slideDuration).SetEase(Ease::InCubic).OnComplete([this] {
        historyPanel->SetActive(false);
        historyPanelRect->SetX(0);
        for (const Ref<HistoryRow>& row : historyRows) row->ClearRowData();
    });
}

} // namespace Platform::Games::SL_ROJA
