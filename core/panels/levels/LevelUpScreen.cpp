/*
 * Lays out the Level Up panel's three tab pages and keeps the parts that LevelUpView.cpp fills
 * from the session and the socket. Rewards and daily tasks each get a scrolling list, a pool that
 * puts its items into that list, and a notice for when there is nothing to show. The buttons made
 * here get their handlers in Init.
 */
#include "core/panels/levels/LevelUpView.h"

namespace Platform::Core {

void LevelUpView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Level Up", .icon = "award", .size = {1800, 980}});
    // SwitchTab picks its request by the tab's number, so this order and that of the requests
    // array must stay the same.
    BuildTabs(body, {{"ProgressTab", "Progress"}, {"RewardsTab", "Rewards"}, {"DailyTaskTab", "Daily Tasks"}});
    BuildProgress(BuildPage(body, "ProgressObject"));
    BuildRewards(BuildPage(body, "RewardsObj"));

    dailyTaskTabContainer = BuildPage(body, "DailyTaskObj");
    dailyTaskScrollRect =
        Ui::List(*dailyTaskTabContainer, "List", {.anchor = Anchor::Fill, .spacing = 14, .padding = {20, 10}});
    dailyTaskItems = {dailyTaskScrollRect->Content(), "Task_{}"};
    noTasksObject = Ui::EmptyState(*dailyTaskTabContainer, "Empty", "No tasks right now.", "list-checks");
    // Shown from the start, until HandleDailyTasksReceived gets a list that is not empty. As a
    // child of the page it hides with the tab.
    noTasksObject->SetActive(true);
}

void LevelUpView::BuildProgress(Node& page) {
    progressTabContainer = page;
    Node& player = Ui::Card(page, "Player", {.anchor = Anchor::LeftEdge, .size = {560, 0}});
    // Has no sprite yet; ShowSessionProgress sets the avatar, name and ID.
    avatarImage =
        Picture(player, "Avatar", {.anchor = Anchor::Top, .at = {0, -90}, .size = {320, 320}, .fit = Fit::Contain});
    usernameText = FromOutside(
        Ui::Value(player, "Username", {.anchor = Anchor::Top, .at = {0, -450}, .size = {490, 72}, .ellipsis = true}));
    idText = FromOutside(Ui::Muted(player, "Id", {.anchor = Anchor::Top, .at = {0, -530}, .size = {490, 44}}));

    Node& level = Ui::Card(page, "Level");
    // The player card's 560 plus a gap of 24.
    level.Stretch(584, 0, 0, 0);
    Node& medal = Showpiece(level, "Medal", "panels/level", {Anchor::Top, {0, -50}, {320, 320}}, Look::Current().gold);
    // The caption and number belong to the medal, so they move with it.
    Ui::Caption(medal, "Caption", {.at = {0, 68}, .size = {160, 36}, .text = "LEVEL", .color = Color::White});
    levelText = Ui::Amount(medal, "Number", {.at = {0, -16}, .size = {180, 140}, .fontSize = 130});
    levelBar = LevelBar::Build(level, {Anchor::Bottom, {0, 140}, {980, 100}});
    Ui::Muted(level, "Hint",
              {.anchor = Anchor::Bottom,
               .at = {0, 48},
               .size = {980, 48},
               .text = "Play and finish daily tasks to earn XP. Every level brings a reward."});
}

void LevelUpView::BuildRewards(Node& page) {
    rewardsTabContainer = page;
    // 200 narrower than the page, which leaves room for the arrow buttons at its sides. They
    // scroll the strip, which has no scrollbar.
    rewardsScrollRect = Ui::List(page, "Strip",
                                 {.anchor = Anchor::Fill,
                                  .size = {-200, 0},
                                  .direction = Horizontal,
                                  .spacing = 24,
                                  .padding = {40, 0},
                                  .scrollbar = false});
    rewardItems = {rewardsScrollRect->Content(), "Reward_{}"};
    noRewardsObject = Ui::EmptyState(page, "Empty", "No rewards right now.", "gift");
    noRewardsObject->SetActive(true);
    leftMoveButton = Ui::IconButton(page, "Left", {.anchor = Anchor::Left, .icon = "chevron-left"});
    rightMoveButton = Ui::IconButton(page, "Right", {.anchor = Anchor::Right, .icon = "chevron-right"});
}

} // namespace Platform::Core
