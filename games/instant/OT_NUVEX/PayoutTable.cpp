/*
 * Shows how much each number of like cubes pays, and lights the rows that have won. Build makes a
 * fixed set of rows once; Show then fills, hides and renumbers them for a risk and a bet. The
 * first count given to Show is kept, because Highlight needs it to find the row for a number of
 * cubes.
 */
#include "PayoutTable.h"

#include "kit/arcade/Widgets.h"

namespace Platform::Games::OT_NUVEX {

PayoutTable& PayoutTable::Build(Node& parent, const Place& place) {
    // Enough for the longest table: with nine cubes, low risk pays from 3 to 9 alike, which is
    // seven rows. Medium uses six of them and high five.
    constexpr int rowCount = 7;
    Node& card = Panel(parent, "Payouts", {.at = place.at, .size = place.size});
    PayoutTable& table = card.Add<PayoutTable>();
    Text(card, "Heading",
         {.anchor = Anchor::Top,
          .at = {0, -26},
          .text = "CUBES ALIKE PAY",
          .fontSize = 22,
          .style = ThemeOf(card).caption});
    Node& list = Column(card, "Rows", {.at = {0, -24}, .size = place.size - Vec2(48, 96), .spacing = 10, .fill = true});
    for (int index = 0; index < rowCount; ++index) {
        Node& row = Panel(list, "Row", {.size = {place.size.x - 48, 90}, .style = Well(card, 20)});
        Node& highlight = Panel(row, "Highlight",
                                {.anchor = Anchor::Fill,
                                 .fill = Gradient::Vertical(Rgb(0xf5a81c), Rgb(0xa85a06)),
                                 .radius = 20,
                                 .border = Rgb(0xfff3b0),
                                 .glow = Rgb(0xffc83d, 0.8f)});
        highlight.SetActive(false);
        Picture(row, "Cubes", {.anchor = Anchor::Left, .at = {18, 0}, .size = {58, 58}, .sprite = "mini-cube"});
        // Markup must stay on, as Show colours the amount with a tag inside the text.
        Label& label = Text(row, "Pays",
                            {.anchor = Anchor::Fill,
                             .at = {34, 0},
                             .size = {-110, -8},
                             .fontSize = 34,
                             .font = Font::Bold,
                             .markup = true});
        table.rows.push_back({row, highlight, label});
    }
    return table;
}

void PayoutTable::Show(int first, const std::vector<double>& multipliers, double bet) {
    firstCount = first;
    // After a change of risk the same row stands for another count, so an old mark would be
    // misleading.
    ClearHighlights();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rows without a multiplier are hidden, and multipliers beyond the last row are not shown.
        rows[index].node->SetActive(index < multipliers.size());
        if (index >= multipliers.size()) continue;
        // With a first count of 4, the row at index 2 stands for 6 cubes. A multiplier of 3 at a
        // bet of 0.5 gives it the amount 1.5.
        rows[index].label->SetText(
            fmt::format("{}\n<color=#FFE9A8>{}</color>", first + int(index), FormatNumber(multipliers[index] * bet)));
    }
}

// With a first count of 4, five cubes light the row at index 1. Two colours with equal counts
// light the same row.
void PayoutTable::Highlight(int count) {
    const int index = count - firstCount;
    if (index >= 0 && index < int(rows.size())) rows[std::size_t(index)].highlight->SetActive(true);
}

void PayoutTable::ClearHighlights() {
    for (const PayoutRow& row : rows) row.highlight->SetActive(false);
}

} // namespace Platform::Games::OT_NUVEX
