#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/services/realtime/ProgressRecords.h"

namespace Platform::Core {

/// The card of one level's reward: claimed, ready, or still locked.
class LevelUpRewardItemView : public Component {
public:
    void Build();
    /// The cards take their pictures in turn, by `index`.
    void Setup(const LevelUpRewardData& reward, int index, Action claim);

private:
    Ref<Node> plate, claimedObject, progressIconObject;
    Ref<Label> levelText, rewardCoinText, nextLevelXpText;
    Ref<Image> rewardImage;
    Ref<Button> claimButton;
    Action onClaim;
};

/// A daily task: not started, in progress, completed or claimed.
class DailyTaskItemView : public Component {
public:
    void Build();
    void Setup(const DailyTaskData& task, Action claim);

private:
    Ref<Node> plate, claimedObject, notYetStartedObject, inProgressObject, coinIcon;
    Ref<Label> titleText, descriptionText, progressNumericText, progressPercentText, rewardCoinText;
    Ref<Image> fillBarImage;
    Ref<Button> claimButton;
    Action onClaim;
};

} // namespace Platform::Core
