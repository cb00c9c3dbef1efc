/*
 * Lays out a table whose columns depend on the tab. UpdateCategoryHeaders turns on the tab's
 * header cells, spaces them and notes the x of each centred one; ShowRows hands these positions to
 * pooled rows, which place their middle labels by them. The headers must therefore be updated
 * before the rows of a new tab are shown.
 */
#include "core/panels/records/RecordTable.h"

#include "core/panels/shared/AccountWidgets.h"
#include "core/ui/widgets/JustifiedHorizontalLayout.h"

namespace Platform::Core {
namespace {

constexpr float tableMargin = 36;
constexpr float tableHeaderHeight = 72;
constexpr float firstColumnWidth = 400;
constexpr float columnWidth = 290;

// `name` is also the key by which UpdateCategoryHeaders finds the node, so it must be unique.
// `align` decides more than the text: Left and Right mark the end columns, and Center the ones
// whose x is passed to the rows.
struct HeaderCell {
    const char* name;
    const char* caption;
    std::vector<RecordTabType> tabs;
    Align align = Align::Center;
};

/// From left to right.
const std::vector<HeaderCell>& HeaderCells() {
    using enum RecordTabType;
    // For each tab, the cells that list it must follow the order of its texts in CellsOf: a spin
    // gives Game, Bet, In balance, Out balance and Total win. At most three may be centred, as a
    // row has three middle labels.
    static const std::vector<HeaderCell> cells{
        {"HeaderGame", "Game", {Session, Spin}, Align::Left},
        {"HeaderType", "Type", {Transaction, Bonus}, Align::Left},
        {"HeaderBetAmount", "Bet", {Spin}},
        {"HeaderInBalance", "In balance", {Session, Spin}},
        {"HeaderOutBalance", "Out balance", {Session, Spin}},
        {"HeaderTotalWin", "Total win", {Spin}, Align::Right},
        {"HeaderSpin", "Spins", {Session}, Align::Right},
        {"HeaderAmount", "Amount", {Transaction, Bonus}},
        {"HeaderPowerHour", "Power hour", {Transaction}},
        {"HeaderExpires", "Expires", {Bonus}},
        {"HeaderDate", "Date", {Transaction, Bonus}, Align::Right},
    };
    return cells;
}

} // namespace

void RecordRowItemView::Build() {
    Node& row = GetNode();
    row.SetPlace({.anchor = Anchor::Across, .size = {0, 72}});
    stripe = row.Add<Image>(Shape{.radius = 14});
    first = FromOutside(Ui::Strong(row, "First",
                                   {.anchor = Anchor::Left,
                                    .at = {tableMargin, 0},
                                    .size = {firstColumnWidth, 48},
                                    .fontSize = 32,
                                    .align = Align::Left,
                                    .ellipsis = true}));
    for (std::size_t index = 0; index < middle.size(); index++)
        middle[index] = Ui::Body(row, fmt::format("Middle{}", index + 1), {.size = {columnWidth, 48}, .fontSize = 32});
    last = Ui::Body(row, "Last",
                    {.anchor = Anchor::Right,
                     .at = {-tableMargin, 0},
                     .size = {columnWidth, 48},
                     .fontSize = 32,
                     .align = Align::Right});
}

void RecordRowItemView::Bind(const RecordCells& cells, const std::vector<float>& middleColumns, bool isStriped) {
    stripe->SetAlpha(isStriped ? 0.06f : 0);
    first->SetText(cells.front());
    last->SetText(cells.back());
    for (std::size_t index = 0; index < middle.size(); index++) {
        Node& node = middle[index]->GetNode();
        // Rows are pooled, so a label hidden for a report of four cells has to come back for a
        // spin's five.
        node.SetActive(index < middleColumns.size());
        if (!node.IsActiveSelf()) continue;
        node.SetX(middleColumns[index]);
        // Cell 0 belongs to `first`, so middle label 0 takes cell 1; `at` throws if the record is
        // too short for its columns.
        middle[index]->SetText(cells.at(index + 1));
    }
}

void RecordTable::Build() {
    Node& table = GetNode();
    header = Row(table, "Headers",
                 {.anchor = Anchor::TopEdge, .size = {-24, tableHeaderHeight}, .padding = {tableMargin, 0}});
    header->Add<JustifiedHorizontalLayout>().autoUpdate = false;
    for (const HeaderCell& cell : HeaderCells()) {
        const float width = cell.align == Align::Left ? firstColumnWidth : columnWidth;
        Ui::Caption(*header, cell.name, {.size = {width, 40}, .text = cell.caption, .align = cell.align});
    }
    Ui::Divider(table, {.anchor = Anchor::TopEdge, .at = {0, -tableHeaderHeight}, .size = {-4, 2}});

    // The padding of 12 at each side matches the header's width of 24 less, so an x read from a
    // header cell fits a row too.
    scrollView = Ui::List(table, "List", {.anchor = Anchor::Fill, .spacing = 0, .padding = {12, 8}});
    // The list starts at 74, under the 72 of the header and the 2 of the divider.
    scrollView->GetNode().Stretch(0, tableHeaderHeight + 2, 0, 6);
    rowPool = {scrollView->Content(), "TextRow_Pooled_{}", 0};
    rowPool.Reserve(initialPoolSize);
}

void RecordTable::UpdateCategoryHeaders(RecordTabType tab) {
    for (const HeaderCell& cell : HeaderCells()) (*header)[cell.name].SetActive(std::ranges::count(cell.tabs, tab) > 0);
    // The order matters: the spacing depends on which cells are active, and the positions read
    // below are right only once the layout is rebuilt.
    header->Require<JustifiedHorizontalLayout>().UpdateSpacing();
    RebuildLayout(*header);

    middleColumns.clear();
    for (const HeaderCell& cell : HeaderCells()) {
        const Node& node = (*header)[cell.name];
        if (node.IsActiveSelf() && cell.align == Align::Center) middleColumns.push_back(node.LocalPosition().x);
    }
}

void RecordTable::ShowRows(const std::vector<RecordCells>& records) {
    rowPool.Show(records, [this](RecordRowItemView& row, const RecordCells& cells, int index) {
        row.Bind(cells, middleColumns, index % 2 == 1);
    });
}

} // namespace Platform::Core
