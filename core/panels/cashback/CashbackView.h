#pragma once

#include "core/panels/cashback/CashbackRowItemView.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

namespace Platform::Core {

enum class CashbackTabType { Records, Rules };

/// A line of the rules: a range of bets and what it earns.
class CashbackTierSlot : public Component {
public:
    void Build();

    Ref<Label> betAmountText, rateText;
};

/// The player's cashback records, which are asked for at every show, and the rules, which are asked for at every visit.
/// Until the records come, the list shows the last ones.
class CashbackView final : public PanelView {
public:
    void SwitchTab(CashbackTabType tab);

private:
    static constexpr int initialPoolSize = 30;

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void FetchRecords();
    void DisplayRecords();
    void OnRowClaimSuccess(const CashbackRecordItem& claimed);
    void FetchRules();
    void DisplayRules(const CashbackRulesData& rules);
    void StartCountdown();

    Ref<Node> recordsObject, rulesObject, noRewardYetObject;
    Ref<ScrollView> scrollView;
    RowPool<CashbackRowItemView> rowPool;
    RowPool<CashbackTierSlot> tierSlots;
    CountdownDigits digits;

    CashbackTabType currentTab = CashbackTabType::Records;
    std::vector<CashbackRecordItem> cachedRecords;
    bool hasLoadedRecords = false;
    /// Asked for in this show of the panel.
    bool areRecordsAsked = false;
    std::optional<TimePoint> targetCountdownUtc;
    RoutineHandle countdown;
};

} // namespace Platform::Core
