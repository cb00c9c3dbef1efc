/*
 * Shows the player's cashback records and the rules with a countdown to the next cashback, one tab
 * at a time. Each show starts on the records tab, and SwitchTab decides what is visible, what is
 * drawn from memory and what is requested. Answers arrive later, so they check the current tab
 * before drawing. The countdown runs only on the rules tab, and when it reaches a time that lay
 * ahead at its start, the rules are requested again.
 */
#include "core/panels/cashback/CashbackView.h"

#include "core/panels/cashback/CashbackTexts.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "CashbackView";
const ViewEntry<CashbackView> entry{"CashbackView"};

} // namespace

void CashbackView::Init() {
    closeButton->onClick.Add(this, &CashbackView::Hide);
    OnTabPressed(this, &CashbackView::SwitchTab);
    rowPool.Reserve(initialPoolSize);
}

void CashbackView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    // Cleared before SwitchTab, which reads it to decide whether to send this show's request.
    areRecordsAsked = false;
    SwitchTab(CashbackTabType::Records);
}

void CashbackView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    countdown.Stop();
}

void CashbackView::SwitchTab(CashbackTabType tab) {
    currentTab = tab;
    MarkTab(tab);
    countdown.Stop();
    // Both stay hidden until DisplayRecords picks one by whether there are records, so an empty
    // list is not announced before the first answer.
    recordsObject->SetActive(false);
    noRewardYetObject->SetActive(false);
    rulesObject->SetActive(tab == CashbackTabType::Rules);
    SetLoadingActive(tab == CashbackTabType::Records && !hasLoadedRecords);
    if (tab == CashbackTabType::Rules) {
        // The digits go on counting to the time the server gave last while the rules are asked for again, and
        // after that request fails.
        StartCountdown();
        FetchRules();
    } else {
        if (hasLoadedRecords) DisplayRecords();
        if (!areRecordsAsked) FetchRecords();
    }
}

void CashbackView::FetchRecords() {
    const auto finish = [this] {
        // Set after a failure too: the spinner goes and the list shows the earlier records, or the
        // no-reward notice if there are none.
        hasLoadedRecords = true;
        HideLoadingSpinner();
        if (currentTab == CashbackTabType::Records) DisplayRecords();
    };
    const auto answered = [this, finish](const std::vector<CashbackRecordItem>& records) {
        cachedRecords = records;
        finish();
    };
    const auto failed = [finish](const ApiError& error) {
        PlatformLogger::LogError(tag, "Failed to fetch cashback records: " + error.ForLog());
        finish();
    };
    // Set before the answer, so going to the rules and back while it is pending sends no second
    // request.
    areRecordsAsked = true;
    PlatformLogger::Log(tag, "Fetching /features/cashback/me...");
    ApiManager::Instance()->GetCashbackMe().Then(this, answered, failed);
}

void CashbackView::DisplayRecords() {
    noRewardYetObject->SetActive(cachedRecords.empty());
    recordsObject->SetActive(!cachedRecords.empty());
    rowPool.Show(cachedRecords, [this](CashbackRowItemView& row, const CashbackRecordItem& record) {
        row.Bind(record, [this](const CashbackRecordItem& claimed) { OnRowClaimSuccess(claimed); });
    });
    ResetScrollToTop(*scrollView);
}

void CashbackView::OnRowClaimSuccess(const CashbackRecordItem& claimed) {
    PlatformLogger::Log(tag, "Row claimed for feature ID: " + claimed.feature_id);
    for (CashbackRecordItem& record : cachedRecords) {
        // DisplayRecords binds the rows again from this cache when the tab is reopened, so without
        // the new status a claimed row would come back with its old one.
        if (record.feature_id == claimed.feature_id) record.status = claimed.status;
    }
}

void CashbackView::FetchRules() {
    const auto answered = [this](const std::optional<CashbackRulesData>& rules) {
        if (!rules) return;
        PlatformLogger::LogSuccess(tag, fmt::format("Rules fetched: nextAt={}, divisor={}, tiers={}",
                                                    rules->nextCashbackAt, rules->divisor, rules->tiers.size()));
        // An answer that comes after hiding or a change of tab must not draw, since DisplayRules
        // would restart the countdown that was stopped there.
        if (IsShowing() && currentTab == CashbackTabType::Rules) DisplayRules(*rules);
    };
    const auto failed = [](const ApiError& error) {
        PlatformLogger::LogError(tag, "Failed to fetch cashback rules: " + error.ForLog());
    };
    PlatformLogger::Log(tag, "Fetching /features/cashback/rules...");
    ApiManager::Instance()->GetCashbackRules().Then(this, answered, failed);
}

void CashbackView::DisplayRules(const CashbackRulesData& rules) {
    // An unreadable time leaves the former target and its running countdown in place.
    if (const auto next = ParseIsoTime(rules.nextCashbackAt)) {
        targetCountdownUtc = next->utc;
        StartCountdown();
    }
    const std::string divisor = CashbackTexts::FormatCompactNumber(rules.divisor);
    tierSlots.Show(rules.tiers, [&](CashbackTierSlot& slot, const CashbackTierRule& tier) {
        slot.betAmountText->SetText(CashbackTexts::FormatBetTier(tier.min, tier.max));
        slot.rateText->SetText(FormatNumber(tier.reward) + " per " + divisor);
    });
}

void CashbackView::StartCountdown() {
    if (!targetCountdownUtc) return;
    // When the cashback has been paid, the server knows the next time; a time that has passed already is not asked
    // about again.
    const bool isAhead = *targetCountdownUtc > Clock::Now();
    RestartRoutine(countdown,
                   CountDown(
                       *targetCountdownUtc, [this](const TimeLeft& left) { digits.Show(left); }, TimeBase::Real,
                       [this, isAhead] {
                           // Without this test, a past time sent again by the server would finish
                           // at once and request again, round and round.
                           if (isAhead) FetchRules();
                       }));
}

} // namespace Platform::Core
