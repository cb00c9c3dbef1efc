/*
 * Fills a popup with the player's past rounds, one row for each entry that the server returns.
 * Opening the popup or pressing its button sends a request; the answer arrives separately as a
 * "History" message, whose handler rebuilds the list. Headings and rows go through the same column
 * layout, which keeps them aligned.
 */
#include "HistoryPanel.h"

namespace Platform::Games::OT_WUMO {
namespace {

constexpr float rowWidth = 1120;

/// Date, stake, multiplier and win, in their columns.
void FillColumns(Node& row, const std::array<std::string, 4>& texts, TextStyle style) {
    struct Cell {
        const char* name;
        float x, width;
    };
    // Offsets run from the row's middle, with each width centred on its offset: Date covers -540
    // to -180 and Win 310 to 530, inside the ±560 of a row 1120 wide. Texts are matched to these
    // cells by position.
    constexpr std::array<Cell, 4> cells{
        {{"Date", -360, 360}, {"Bet", -50, 200}, {"Multiplier", 180, 220}, {"Win", 420, 220}}};
    style.ellipsis = style.outsideText = true;
    for (std::size_t index = 0; const Cell& cell : cells)
        Text(row, cell.name, {.at = {cell.x, 0}, .size = {cell.width, 50}, .text = texts[index++], .style = style});
}

std::string MultiplierOf(const History& entry) {
    Json details = entry.details;
    if (details.IsString()) {
        const Result<Json> parsed = Json::Parse(details.AsString());
        // Text that does not parse becomes a null value, so the lookup below finds no object and
        // the row shows a dash.
        details = parsed ? *parsed : Json();
    }
    const Json& proof = details["provablyFair"];
    return proof.IsObject() ? "x" + FormatNumber(proof["multiplier"].AsDouble(), "0.00") : "-";
}

std::string DateOf(const History& entry) {
    const std::optional<IsoTime> time = ParseIsoTime(entry.timestamp);
    if (!time) return "-";
    return FormatDate(TimeZone::Local().ToLocal(*time), "dd MMM yyyy HH:mm");
}

} // namespace

HistoryPanel::HistoryPanel(const Cabinet& cabinet)
    : HistoryPopup(cabinet.ui->AddSheet("History", "My Bet History", {1240, 880})), session(cabinet.session) {
    Node& sheet = *HistoryPopup;
    FillColumns(Group(sheet, "Columns", {.at = {0, 280}}), {"DATE", "BET", "MULTIPLIER", "WIN"},
                ThemeOf(sheet).caption);
    HistorySpawnPanel = ScrollList(sheet, "List", {.at = {0, -30}, .size = {1180, 560}, .spacing = 8}).Content();
    emptyNote = Text(sheet, "Empty", {.text = "No rounds played yet.", .color = Rgb(0xffffff, 0.6f)}).GetNode();
    Button& more = TextButton(sheet, "LoadMore", {.anchor = Anchor::Bottom, .at = {0, 28}, .text = "Load more"});

    more.onClick.Add(this, [this] { AccumulateHistory(); });
    // The event is raised for other popups too, hence the comparison.
    cabinet.ui->onOpened.Add(this, [this](const Ref<Node>& popup) {
        if (popup == HistoryPopup) AccumulateHistory();
    });
    session->OnMessage<RoundAnswer<HistoryPage>>("History", this, [this](const RoundAnswer<HistoryPage>& answer) {
        // An answer without a payload counts as an empty page and brings up the note.
        SetHistory(answer.payload.value_or(HistoryPage{}).history);
    });
}

void HistoryPanel::AccumulateHistory() { session->Send("HISTORY", Data{.page = 1}); }

void HistoryPanel::SetHistory(const std::vector<History>& history) {
    // Rows are replaced, not appended. The note hangs on the sheet, outside this list, so it
    // survives the clearing.
    HistorySpawnPanel->DestroyChildren();
    emptyNote->SetActive(history.empty());
    for (const History& entry : history) {
        Node& row =
            Panel(*HistorySpawnPanel, "Row", {.size = {rowWidth, 72}, .fill = Rgb(0xffffff, 0.07f), .radius = 16});
        FillColumns(row, {DateOf(entry), entry.bet_amount, MultiplierOf(entry), entry.total_win},
                    {.font = Font::Bold, .size = 30});
    }
}

} // namespace Platform::Games::OT_WUMO
