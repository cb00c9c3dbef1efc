#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

enum class PowerHourTabType { Action, Rules };

/// The deposit bonus of the power hour: the running window with its opt-in, or the wait for the next, and the rules.
/// What it knows goes with the lobby's scene, and so with the player. A show argument replaces that.
class PowerHourView final : public PanelView {
public:
    void SwitchTab(PowerHourTabType tab);

private:
    /// A show this soon after an answer asks nothing.
    static constexpr double PreloadDedupeWindowSeconds = 5;

    struct DayScheduleRow {
        Ref<Node> rowObject;
        Ref<Label> timeText;
    };

    void BuildScreen(Node& content) override;
    void BuildAction(Node& page);
    void BuildSchedule(Node& page);
    void BuildRules(Node& page);
    void BuildPopups(Node& content);
    /// A card that is lit green while a power hour runs, and red while it rests.
    Node& LitCard(Node& parent, std::string name, const Place& place);
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void PreloadData();
    void FetchPowerHourData();
    void Store(const std::optional<PowerHourCurrentData>& data);
    void RefreshUI();
    void RefreshRulesTab();
    void UpdateDayScheduleTable(const PowerHourScheduleData& schedule);
    void ApplyLook(bool isRunning);
    void StartTimer(std::optional<TimePoint> targetUtc, const CountdownDigits& display);
    Routine LiveClock();

    /// Null closes both.
    void ShowPopup(const Ref<Node>& popup);
    void ExecuteOptIn();
    void ExecuteOptOut();
    void FollowOptRequest(const ApiCall<ApiResponse>& call, std::string success, std::string failure);

    Ref<Node> actionObject, rulesObject, restingObject, activeContainerObject, boostOnObject;
    CountdownDigits restingDigits, activeDigits;
    Ref<Label> activeBonusText, activeStatsText, rulesStatsText;
    Ref<Button> optInButton, optOutButton;
    Ref<Node> popupContainer, optInPopup, optOutPopup;
    Ref<Label> rulesTimeZoneText, rulesCurrentTimeText;
    Ref<Label> rulesBonusExampleText, rulesCashOutRuleText, rulesCashOutExampleText, rulesBonusExpireText;
    /// From Sunday on.
    std::vector<DayScheduleRow> dayScheduleRows;
    std::vector<Ref<Image>> lights;

    std::optional<PowerHourCurrentData> cachedData;
    bool isPreloading = false;
    double lastFetchRealtime = -999;
    RoutineHandle countdown, liveClock;
};

} // namespace Platform::Core
