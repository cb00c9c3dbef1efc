/*
 * Lays out the leaderboard panel's three tab pages and keeps their nodes, labels and row pools in
 * the members that LeaderboardView.cpp fills later. The ranking gets a fixed set of rows, one per
 * shown rank plus the player's own, while rewards and records get pools that are handed the data
 * once it arrives. No server data is read here.
 */
#include "core/panels/leaderboard/LeaderboardView.h"

namespace Platform::Core {

void LeaderboardView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Leaderboard", .icon = "trophy", .size = {1800, 980}});
    BuildTabs(body, {{"LeaderboardTab", "Leaderboard"}, {"RewardInfoTab", "Reward Info"}, {"RecordsTab", "Records"}});
    BuildRanking(BuildPage(body, "Ranking"));
    BuildRewards(BuildPage(body, "Rewards"));

    recordsObject = BuildPage(body, "Records");
    recordsScrollView = Table(*recordsObject, LeaderboardRecordRowItemView::columns);
    recordRows = {recordsScrollView->Content(), "LeaderboardRecordRow_Spawned_{}"};
    // Hangs on the body rather than on the Records page, because Display shows it just when that
    // page is inactive.
    noRecordYetObject = Ui::EmptyState(body, "NoRecordYet", "No rewards yet. Climb the board to win one!", "trophy");
}

void LeaderboardView::BuildRanking(Node& page) {
    leaderboardObject = page;
    Node& podium = Ui::Card(page, "Podium", {.anchor = Anchor::LeftEdge, .size = {810, 0}});
    for (int rank = 1; rank <= podiumRanks; rank++) topRankSlots.push_back(TopRankSlot::Build(podium, rank));

    Node& table = Group(page, "Table");
    // The podium is 810 wide, so a left edge of 830 leaves a gap of 20.
    table.Stretch(830, 0, 0, 0);
    scrollView = Table(table, LeaderboardRowItemView::columns);
    const auto addRow = [&](std::string name, Surface surface) -> LeaderboardRowItemView& {
        const auto build = [surface](Node& row) { row.Add<LeaderboardRowItemView>().Build(surface); };
        return scrollView->Content().Build(std::move(name), build, false).Require<LeaderboardRowItemView>();
    };
    // Seven rows, Rank4 to Rank10. DisplayLeaderboardData finds them by rank - 4, so they must be
    // added in this order.
    for (int rank = podiumRanks + 1; rank <= shownRanks; rank++) {
        textRows.emplace_back(addRow(fmt::format("Rank{}", rank), Surface::Row));
    }
    // Shares the content node with the rank rows, so that DisplayOwnRow can move it in among them.
    lastRow = addRow("OwnRow", Surface::Highlight);
}

void LeaderboardView::BuildRewards(Node& page) {
    rewardInfoObject = page;
    Node& next = Ui::Card(page, "Next", {.anchor = Anchor::LeftEdge, .size = {700, 0}});
    Showpiece(next, "Trophy", "panels/podium/0", {Anchor::Top, {0, -56}, {230, 230}}, Look::Current().gold);
    Ui::Caption(next, "Caption",
                {.anchor = Anchor::Top, .at = {0, -330}, .size = {600, 40}, .text = "NEXT REWARDS IN"});
    Node& plate = Ui::Box(next, "Plate", Surface::Marquee, {Anchor::Top, {0, -384}, {560, 124}});
    tournamentTimerText = Ui::Amount(
        plate, "Timer", {.anchor = Anchor::Fill, .size = {-40, -16}, .text = "00 : 00 : 00", .fontSize = 80});
    rewardDistributionText =
        Ui::Muted(next, "Distribution", {.anchor = Anchor::Bottom, .at = {0, 26}, .size = {620, 116}, .wrap = true});

    ScrollView& list = Ui::List(page, "List", {.anchor = Anchor::Fill, .spacing = 18, .padding = {20, 2}});
    list.GetNode().Stretch(720, 0, 0, 0);
    rewardRows = {list.Content(), "RewardRow_Spawned_{}"};
}

} // namespace Platform::Core
