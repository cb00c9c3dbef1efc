#pragma once

#include "core/panels/levels/LevelUpRows.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

namespace Platform::Core {

enum class LevelUpTabType { Progress, Rewards, DailyTasks };

struct LevelRewardClaimPayload {
    std::string rewardId;
    int level = 0;
};
RECORD(LevelRewardClaimPayload, rewardId, level)

/// The player's level, the rewards of the levels, and the daily tasks. It asks over the realtime link and draws
/// whatever is pushed while it shows; a claim changes nothing until the next push.
class LevelUpView final : public PanelView {
public:
    void SwitchTab(LevelUpTabType tab);

private:
    /// Of the whole range, for each press of an arrow.
    static constexpr float scrollStep = 0.15f;
    static constexpr float scrollAnimationDuration = 0.3f;

    void BuildScreen(Node& content) override;
    void BuildProgress(Node& page);
    void BuildRewards(Node& page);
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void StopListening();
    void ShowSessionProgress();
    void HandleLevelUpProgressReceived(const LevelUpProgressData& progress);
    void HandleLevelUpRewardsReceived(const std::vector<LevelUpRewardData>& rewards);
    void HandleDailyTasksReceived(const std::vector<DailyTaskData>& tasks);
    void AnimateRewardsScroll(float delta);
    void OnClaimLevelRewardClicked(const LevelUpRewardData& reward);
    void OnClaimDailyTaskClicked(const DailyTaskData& task);

    Ref<Node> progressTabContainer, rewardsTabContainer, dailyTaskTabContainer, noRewardsObject, noTasksObject;
    Ref<Image> avatarImage;
    Ref<Label> usernameText, idText, levelText;
    LevelBar levelBar;
    Ref<ScrollView> rewardsScrollRect, dailyTaskScrollRect;
    Ref<Button> leftMoveButton, rightMoveButton;
    RowPool<LevelUpRewardItemView> rewardItems;
    RowPool<DailyTaskItemView> dailyTaskItems;

    Tween rewardScrollTween;
    float targetRewardScrollPos = 0;
};

} // namespace Platform::Core
