/*
 * Connects the Level Up panel to the socket: it asks for progress, rewards and daily tasks by
 * event and redraws a tab's contents whenever the matching event comes in. Listeners live from
 * OnBeforeShow to OnBeforeHide. Progress is first drawn from the UserSession and then overwritten
 * by the server's figures. A claim changes nothing on screen by itself; once the server accepts
 * it, the data is requested again and the usual handlers redraw the items.
 */
#include "core/panels/levels/LevelUpView.h"

#include "core/lobby/LobbyController.h"
#include "core/panels/shared/TaskClaim.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "LevelUpView";
const ViewEntry<LevelUpView> entry{"LevelUpView"};

/// In the order of the tabs.
constexpr std::array requests{"get-level-up", "get-levelUp-rewards", "get-daily-tasks"};

// Without a connection the request is dropped, not queued. The next tab switch or show asks again.
void Request(std::string_view event) {
    const Ref<PlatformSocketIOManager> link = PlatformSocketIOManager::Instance();
    if (link->IsConnected()) link->Emit(event);
}

} // namespace

void LevelUpView::Init() {
    closeButton->onClick.Add(this, &LevelUpView::CloseToLobby);
    OnTabPressed(this, &LevelUpView::SwitchTab);
    leftMoveButton->onClick.Add(this, [this] { AnimateRewardsScroll(-scrollStep); });
    rightMoveButton->onClick.Add(this, [this] { AnimateRewardsScroll(scrollStep); });
}

void LevelUpView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    SwitchTab(LevelUpTabType::Progress);
    // Clears listeners left from an earlier show, so that one event is not handled twice.
    StopListening();
    const Ref<PlatformSocketIOManager> link = PlatformSocketIOManager::Instance();
    link->On<LevelUpProgressData>("level-up", this, [this](const auto& now) { HandleLevelUpProgressReceived(now); });
    link->On<std::vector<LevelUpRewardData>>("levelUp-rewards-data", this,
                                             [this](const auto& rewards) { HandleLevelUpRewardsReceived(rewards); });
    link->On<std::vector<DailyTaskData>>("daily-tasks-update", this,
                                         [this](const auto& tasks) { HandleDailyTasksReceived(tasks); });
    // Sent after the listeners are in place, so that the answers find them. This repeats the
    // progress request SwitchTab has just made, and fills the other two tabs before they are
    // opened.
    for (const char* request : requests) Request(request);
}

void LevelUpView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    rewardScrollTween.Kill();
    StopListening();
}

void LevelUpView::StopListening() {
    // With no manager there is nothing to unregister from.
    if (!PlatformSocketIOManager::HasInstance()) return;
    for (const char* event : {"level-up", "levelUp-rewards-data", "daily-tasks-update"}) {
        PlatformSocketIOManager::Instance()->Off(event);
    }
}

void LevelUpView::SwitchTab(LevelUpTabType tab) {
    using enum LevelUpTabType;
    // A tween still running would go on moving the strip after the reset to its start below.
    rewardScrollTween.Kill();
    MarkTab(tab);
    progressTabContainer->SetActive(tab == Progress);
    rewardsTabContainer->SetActive(tab == Rewards);
    dailyTaskTabContainer->SetActive(tab == DailyTasks);
    // Session values fill the page at once, while the request at the end of this method is on its
    // way.
    if (tab == Progress) ShowSessionProgress();
    if (tab == Rewards) ResetScrollToHorizontalStart(*rewardsScrollRect);
    if (tab == DailyTasks) ResetScrollToTop(*dailyTaskScrollRect);
    Request(requests.at(std::size_t(tab)));
}

void LevelUpView::ShowSessionProgress() {
    const UserSession& session = *UserSession::Instance();
    usernameText->SetText(session.Username());
    idText->SetText(session.UserId().empty() ? "" : "ID: " + session.UserId());
    avatarImage->SetSprite(LobbyController::Instance()->GetAvatarSprite(session.AvatarId(), session.Avatar()));
    // Goes through the socket handler, so that both sources are drawn the same way.
    HandleLevelUpProgressReceived({session.Level(), session.LevelTier(), session.CurrentXp(), session.XpToNextLevel()});
}

void LevelUpView::HandleLevelUpProgressReceived(const LevelUpProgressData& progress) {
    levelText->SetText(FormatNumber(progress.level));
    levelBar.Show(progress.currentXp, progress.xpToNextLevel);
}

void LevelUpView::HandleLevelUpRewardsReceived(const std::vector<LevelUpRewardData>& rewards) {
    // Read before the items change, since their number alters the length of the strip, and put
    // back at the end. An update therefore does not throw the player back to the start.
    const float position = GetSafeHorizontalScrollPosition(*rewardsScrollRect, rewardItems.Rows().empty());
    noRewardsObject->SetActive(rewards.empty());
    // Takes away the surplus when the new list is shorter, so that no old reward stays behind.
    rewardItems.Truncate(rewards.size());
    rewardItems.Show(rewards, [this](LevelUpRewardItemView& item, const LevelUpRewardData& reward, int index) {
        // The reward is captured by value: the press comes long after this call, when the list it
        // was passed in may be gone.
        item.Setup(reward, index, [this, reward] { OnClaimLevelRewardClicked(reward); });
    });
    rewardsScrollRect->SetHorizontalPosition(position);
}

void LevelUpView::HandleDailyTasksReceived(const std::vector<DailyTaskData>& tasks) {
    const float position = GetSafeVerticalScrollPosition(*dailyTaskScrollRect, dailyTaskItems.Rows().empty());
    noTasksObject->SetActive(tasks.empty());
    dailyTaskItems.Truncate(tasks.size());
    dailyTaskItems.Show(tasks, [this](DailyTaskItemView& item, const DailyTaskData& task) {
        // Holds its own copy of the task, for the same reason as the level rewards.
        item.Setup(task, [this, task] { OnClaimDailyTaskClicked(task); });
    });
    dailyTaskScrollRect->SetVerticalPosition(position);
}

void LevelUpView::AnimateRewardsScroll(float delta) {
    // A new tween starts from where the strip is now, so it does not jump. If the strip is at 0.3
    // on its way to 0.5, a further press adds its step to 0.5, and the sum is kept between 0 and
    // 1.
    const float position = rewardsScrollRect->HorizontalPosition();
    // Quick presses add up.
    targetRewardScrollPos = Clamp01((rewardScrollTween.IsPlaying() ? targetRewardScrollPos : position) + delta);
    // Comes after the target is worked out, because that still asks whether the old tween is
    // playing.
    rewardScrollTween.Kill();
    const auto scroll = [this](double to) { rewardsScrollRect->SetHorizontalPosition(float(to)); };
    rewardScrollTween =
        Tweens::Number(this, position, targetRewardScrollPos, scrollAnimationDuration, scroll).SetEase(Ease::OutCubic);
}

void LevelUpView::OnClaimLevelRewardClicked(const LevelUpRewardData& reward) {
    // The level arrives as text and is sent as a number, or as 0 if it cannot be read.
    const LevelRewardClaimPayload payload{reward.id, ParseInt(reward.level).value_or(0)};
    const auto answered = [](const std::optional<SocketClaimResponse>& answer) {
        // No answer at all counts as a failure, logged with an empty reason.
        if (!answer || !answer->success) {
            return PlatformLogger::LogWarning(tag, "Failed to claim level reward: " + (answer ? answer->error : ""));
        }
        // The claim can change the player's account, the reward cards and the level, so all three
        // are asked for anew.
        UserSession::Instance()->FetchUserMe();
        Request("get-levelUp-rewards");
        Request("get-level-up");
    };
    PlatformSocketIOManager::Instance()->EmitWithAck<SocketClaimResponse>("claim-levelUp-reward", payload, this,
                                                                          answered);
}

void LevelUpView::OnClaimDailyTaskClicked(const DailyTaskData& task) {
    ClaimDailyTask(task.id, this, [](const std::optional<SocketClaimResponse>& answer) {
        if (!answer || !answer->success) {
            return PlatformLogger::LogWarning(tag, "Failed to claim daily task: " + (answer ? answer->error : ""));
        }
        UserSession::Instance()->FetchUserMe();
        // The fresh list comes in through HandleDailyTasksReceived, which gives the row its new
        // state.
        Request("get-daily-tasks");
    });
}

} // namespace Platform::Core
