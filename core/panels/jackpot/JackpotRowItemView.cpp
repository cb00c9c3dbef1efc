/*
 * Makes and fills one row that serves two tables, the projected winners and the past ones. Build
 * creates the cells for both once, and has to run before either bind method. Each bind then writes
 * the values and moves the cells to the columns of its own table, so a pooled row can change from
 * one table to the other.
 */
#include "core/panels/jackpot/JackpotRowItemView.h"

#include "core/services/PlatformUtils.h"

namespace Platform::Core {

// Each column has its start and end as fractions of the row's width. The first four stand in the
// same order in both sets, because Bind picks them by index.
const std::vector<TableColumn>& JackpotRowItemView::Columns(bool dated) {
    static const std::vector<TableColumn> projected{
        {"Order", 0.02f, 0.2f}, {"Player", 0.22f, 0.48f}, {"Tier", 0.5f, 0.66f}, {"Bonus", 0.68f, 0.97f}};
    static const std::vector<TableColumn> past{{"Order", 0.01f, 0.15f},
                                               {"Player", 0.16f, 0.35f},
                                               {"Tier", 0.36f, 0.48f},
                                               {"Bonus", 0.49f, 0.73f},
                                               {"Date", 0.74f, 0.98f}};
    return dated ? past : projected;
}

// Trimming comes first, so that leading spaces don't use up the three characters. "Al" gives
// "Al***", and a blank name gives just "***".
std::string JackpotRowItemView::MaskUsername(std::string_view name) { return Utf8Prefix(Trim(name), 3) + "***"; }

void JackpotRowItemView::Build() {
    Node& row = GetNode();
    const std::vector<TableColumn>& columns = Columns(true);
    TableRow(row, 112);
    rankText = Cell(row, "Rank", columns[0], TextRole::Heading);
    nameText = Cell(row, "Name", columns[1], TextRole::Strong);
    tierImage = Picture(row, "Tier", {.fit = Fit::Contain});
    bonusText = Cell(row, "Bonus", columns[3], TextRole::Amount);
    bonusText->SetFontSize(46);
    dateText = Cell(row, "Date", columns[4], TextRole::Muted);
}

void JackpotRowItemView::BindLeaderboard(const JackpotProjectedWinnerData& winner, JackpotTierType tier) {
    Bind(winner, winner.Username(), tier, false);
}

void JackpotRowItemView::BindPastRecord(const JackpotWinnerItemData& winner, JackpotTierType tier) {
    Bind(winner, winner.Username(), tier, true);
    dateText->SetText(PlatformDateUtils::FormatIsoDateShort(winner.DateString()));
}

void JackpotRowItemView::Bind(const JackpotPlacing& placing, std::string_view name, JackpotTierType tier, bool dated) {
    rankText->SetText(fmt::format("#{}", placing.rank));
    nameText->SetText(MaskUsername(name));
    tierImage->SetSprite(GetTierSprite(tier));
    bonusText->SetText(FormatNumber(placing.PrizeAmount(), "0.###"));
    // A reused row may still hold the date of a past winner, so the projected table hides that
    // cell. Its place is set once in Build, as only the dated columns have one.
    dateText->GetNode().SetActive(dated);

    const std::vector<TableColumn>& columns = Columns(dated);
    rankText->GetNode().SetPlace(columns[0].Across());
    nameText->GetNode().SetPlace(columns[1].Across());
    tierImage->GetNode().SetPlace(columns[2].Across(84));
    bonusText->GetNode().SetPlace(columns[3].Across());
}

} // namespace Platform::Core
