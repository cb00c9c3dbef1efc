/*
 * Lays out the cashback screen: a tab of records, and a tab of rules with the countdown and the
 * tiers. It only builds nodes and keeps references to them, filling in no data.
 */
#include "core/panels/cashback/CashbackView.h"

namespace Platform::Core {

namespace {

const std::vector<TableColumn> tierColumns{{"Total bets", 0.05f, 0.5f, Align::Left},
                                           {"Cashback", 0.5f, 0.95f, Align::Right}};

} // namespace

// Uses the same columns as the table made in BuildScreen, so the cells line up with their
// headings.
void CashbackTierSlot::Build() {
    TableRow(GetNode(), 110);
    betAmountText = Cell(GetNode(), "Bets", tierColumns[0], TextRole::Strong);
    rateText = Cell(GetNode(), "Rate", tierColumns[1], TextRole::Amount);
    rateText->SetFontSize(44);
}

void CashbackView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Cashback", .icon = "hand-coins", .size = {1800, 980}});
    BuildTabs(body, {{"RecordsTab", "Records"}, {"RulesTab", "Rules"}});

    recordsObject = BuildPage(body, "Records");
    // The row's own columns, so headings and cells cannot drift apart.
    scrollView = Table(*recordsObject, CashbackRowItemView::columns);
    rowPool = {scrollView->Content(), "TextRow_Pooled_{}", 0};
    // A child of the body, not of the records page, so it must be shown and hidden separately.
    noRewardYetObject = Ui::EmptyState(body, "NoRewardYet", "No cashback yet. Every bet counts!", "hand-coins");

    rulesObject = BuildPage(body, "Rules");
    Node& next = Ui::Card(*rulesObject, "Next", {.anchor = Anchor::LeftEdge, .size = {720, 0}});
    Showpiece(next, "Money", "panels/cashback", {Anchor::Top, {0, -50}, {220, 220}}, Rgb(0x4ade80));
    Ui::Heading(next, "Heading",
                {.anchor = Anchor::Top, .at = {0, -296}, .size = {640, 60}, .text = "Next cashback in"});
    // The heading ends at 356 (296 + 60), which leaves 20 above the digits.
    digits = CountdownDigits::Build(next, "Countdown", Anchor::Top, {0, -376});
    Ui::Muted(next, "Note",
              {.anchor = Anchor::Bottom,
               .at = {0, 24},
               .size = {640, 84},
               .text = "The more you bet, win or lose, the more comes back to you.",
               .wrap = true});
    Node& tiers = Group(*rulesObject, "Tiers");
    // Starts 20 beyond the card, which is 720 wide.
    tiers.Stretch(740, 0, 0, 0);
    tierSlots = {Table(tiers, tierColumns).Content(), "Tier_{}"};
}

} // namespace Platform::Core
