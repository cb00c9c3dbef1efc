/*
 * Builds one line of the history table and fills it from one past round. `Build` places the labels
 * and dice by the `Columns` table, which the panel's headings also use, so moving a column moves
 * both. `SetData` can run on the same row again and again, and writes every text anew each time.
 */
#include "HistoryRowView.h"
#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO {

// The order matters: `Build` picks cells by position, 0 to 5 for the labels and 6 for the dice.
const std::array<HistoryRowView::Column, 7> HistoryRowView::Columns{{{"No", -428, 56},
                                                                     {"Round", -290, 200},
                                                                     {"Date", -80, 200},
                                                                     {"Bet", 64, 92},
                                                                     {"Win", 160, 92},
                                                                     {"P/L", 262, 104},
                                                                     {"Dice", 392, 130}}};

// A stamp that does not parse shows as "Unknown" rather than an empty cell.
std::string GetFormattedDateTime(const HistoryEntry& entry) {
    return GameUtilities::FormatDateTime(GameUtilities::ParseTimestamp(entry.created_at));
}

HistoryRowView& HistoryRowView::Build(Node& parent, std::string name, Vec2 at) {
    Node& row =
        Panel(parent, std::move(name), {.at = at, .size = {940, 84}, .fill = Rgb(0xffffff, 0.07f), .radius = 14});
    HistoryRowView& view = row.Add<HistoryRowView>();
    // The node takes its name from the heading without the slash, so "P/L" becomes "PL".
    const auto cell = [&](std::size_t column, float fontSize = 24) -> Label& {
        Label& label = Text(row, Replace(Columns[column].heading, "/", ""),
                            {.at = {Columns[column].x, 0},
                             .size = {Columns[column].width, 36},
                             .fontSize = fontSize,
                             .align = Align::Center});
        // With markup off, texts set later, such as the server's round id, appear character for
        // character.
        label.SetMarkup(false);
        return label;
    };
    view.Index_Text = cell(0);
    view.RoundId_Text = cell(1, 20);
    view.DateTime_Text = cell(2, 20);
    view.BetAmount_Text = cell(3);
    view.WinAmount_Text = cell(4);
    view.ProfitLoss_Text = cell(5);
    // Face 1 lies at index 0, which is why `SetData` subtracts one from a face.
    for (int die = 1; die <= 6; ++die) view.DiceSprites.push_back(Assets::GetSprite(fmt::format("small-die/{}", die)));
    for (std::size_t die = 0; die < 3; ++die)
        view.diceImages[die] =
            Picture(row, fmt::format("Die{}", die + 1),
                    {.at = {Columns[6].x - 40 + 40 * float(die), 0}, .size = {34, 34}, .sprite = view.DiceSprites[0]});
    // The row stays hidden until `UpdateHistoryData` has filled it and turns it on.
    row.SetActive(false);
    return view;
}

// `rowNumber` is shown as given, counted from 1. A null entry leaves the row unchanged.
void HistoryRowView::SetData(const HistoryEntry* entry, int rowNumber) {
    if (!entry) return;
    Index_Text->SetText(std::to_string(rowNumber));
    RoundId_Text->SetText(entry->round_id);
    DateTime_Text->SetText(GetFormattedDateTime(*entry));
    BetAmount_Text->SetText(GameUtilities::FormatCurrency(entry->bet_amount));
    WinAmount_Text->SetText(GameUtilities::FormatCurrency(entry->win_amount));
    const double profit = GetProfitLoss(*entry);
    // A loss brings its own minus from the formatter, so the plus is added only from 0 up: 150
    // reads "+150" in green and 0 reads "+0" in white.
    ProfitLoss_Text->SetText((profit >= 0 ? "+" : "") + GameUtilities::FormatCurrency(profit));
    ProfitLoss_Text->SetColor(profit > 0 ? Color{0, 1, 0, 1} : profit < 0 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    // The lookup below uses indexes up to 5, so it needs all six sprites.
    if (DiceSprites.size() < 6) return;
    const std::array faces{entry->dice_1, entry->dice_2, entry->dice_3};
    // A row is reused from page to page: a die it cannot read shows no face rather than the last one it showed.
    for (std::size_t die = 0; die < 3; ++die) {
        const bool known = faces[die] >= 1 && faces[die] <= 6;
        if (known) diceImages[die]->SetSprite(DiceSprites[std::size_t(faces[die] - 1)]);
        diceImages[die]->GetNode().SetActive(known);
    }
}

} // namespace Platform::Games::ML_JEVO
