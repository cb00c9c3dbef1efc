/*
 * Runs the panel from one `state`: presses, answers and server pushes change it, and ShowPage or
 * one of the render methods draws from it. A request and a push for the same data end in the same
 * fields, so whichever comes last is what shows. Answers can arrive after the player has moved to
 * another tab or tier; they are stored anyway, but drawn only if they belong to what is on screen.
 */
#include "core/panels/jackpot/JackpotView.h"

namespace Platform::Core {

namespace {

constexpr int sortingOrder = 100;
constexpr int pastWinnersLimit = 10;
constexpr double linkPatienceSeconds = 3;

const ViewEntry<JackpotView> entry{"JackpotView"};

bool IsLinkUp() { return PlatformSocketIOManager::Instance()->IsConnected(); }

} // namespace

void JackpotView::Init() {
    closeButton->onClick.Add(this, &JackpotView::Hide);
    OnTabPressed(this, &JackpotView::SwitchTab);
    for (const JackpotTierType tier : jackpotTiers) {
        tierToggles[std::size_t(tier)]->onValueChanged.Add(this, [this, tier](bool isOn) {
            // The toggle that goes off reports a change too; only the one that comes on is the
            // choice.
            if (isOn) SelectTier(tier);
        });
    }
}

void JackpotView::OnEnable() {
    PanelView::OnEnable();
    JackpotFeed::OnJackpotPreviewReceived.Add(this, &JackpotView::HandleJackpotPreviewReceived);
    JackpotFeed::OnJackpotWinnersReceived.Add(this, &JackpotView::HandleJackpotWinnersReceived);
    ScreenLocks::OnOrientationModeChanged.Add(this, &JackpotView::HandleOrientationModeChanged);
}

void JackpotView::OnDisable() {
    PanelView::OnDisable();
    JackpotFeed::OnJackpotPreviewReceived.RemoveAll(this);
    JackpotFeed::OnJackpotWinnersReceived.RemoveAll(this);
    ScreenLocks::OnOrientationModeChanged.RemoveAll(this);
}

void JackpotView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    // A hide still pending from TurnAway would close the form that is now being shown again.
    delayedHide.Stop();
    ResetTransformProperties(IsFullyVisible());
    SetSortingOrder(sortingOrder);
    // A whole state comes from the other form during a turn. Its tab, tier and data carry on,
    // without a forced reload.
    if (const auto handed = FindArg<State>(0)) {
        state = *handed;
        return ShowPage(false);
    }
    if (const auto tier = FindArg<JackpotTierType>(0)) state.tier = *tier;
    else if (const auto name = FindArg<std::string>(0)) state.tier = ParseTier(*name);
    // A fresh show starts on the leaderboard and forgets which tiers were asked for, but keeps
    // their records, to be shown until newer ones arrive. Without an argument the last tier stays
    // selected.
    state.tab = JackpotTabType::Leaderboard;
    state.pastWinnersAsked.clear();
    ShowPage(true);
}

void JackpotView::SwitchTab(JackpotTabType tab) {
    state.tab = tab;
    ShowPage(false);
}

void JackpotView::SelectTier(JackpotTierType tier) {
    state.tier = tier;
    // The preview covers the tiers together, so another tier only needs a new filter. Past records
    // are held by tier and may have to be fetched.
    if (state.tab == JackpotTabType::Leaderboard) RenderLeaderboard();
    if (state.tab == JackpotTabType::PastRecords) ShowPage(false);
}

void JackpotView::ShowPage(bool forceReload) {
    using enum JackpotTabType;
    MarkTab(state.tab);
    // Set without notifying, or the toggle's listener would call SelectTier, which can lead back
    // here.
    tierToggles[std::size_t(state.tier)]->SetOnWithoutNotify(true);
    rewardObject->SetActive(state.tab == RewardInfo);
    recordsObject->SetActive(state.tab != RewardInfo);
    leaderboardHeader->SetActive(state.tab == Leaderboard);
    pastRecordsHeader->SetActive(state.tab == PastRecords);
    noRecordYetObject->SetActive(false);
    recordsScrollView->GetNode().SetActive(false);
    HideLoadingSpinner();

    if (state.tab == Leaderboard) {
        if (state.preview && !forceReload) RenderLeaderboard();
        else RestartRoutine(leaderboardFetch, FetchLeaderboard());
    } else if (state.tab == PastRecords) {
        const auto cached = state.pastWinnersByTier.find(GetTierKey(state.tier));
        const bool isCached = cached != state.pastWinnersByTier.end();
        if (isCached) RenderPastRecords(cached->second);
        if (!state.pastWinnersAsked.contains(GetTierKey(state.tier))) FetchPastRecords(isCached);
    }
}

Routine JackpotView::FetchLeaderboard() {
    // The spinner has to go first, because RenderLeaderboard holds back the empty notice while it
    // is active. On another tab both are left alone, as they now serve that tab.
    const auto finish = [this] {
        if (state.tab != JackpotTabType::Leaderboard) return;
        HideLoadingSpinner();
        RenderLeaderboard();
    };
    ShowLoadingSpinner();
    // If the link isn't up within 3 seconds, the preview already held is drawn, or the empty
    // notice if there is none.
    if (!co_await WaitUntil(IsLinkUp, linkPatienceSeconds)) co_return finish();
    PlatformSocketIOManager::Instance()->RequestJackpotPreview(this, [this, finish](const auto& response) {
        if (response) state.preview = response->GetPreviewData();
        finish();
    });
}

void JackpotView::FetchPastRecords(bool isCached) {
    // The tier isn't marked as asked here, so the next visit tries again once the link is up.
    if (!IsLinkUp()) {
        if (!isCached) RenderPastRecords({});
        return;
    }
    // The records that came before stay in view until the newest come.
    if (!isCached) ShowLoadingSpinner();
    // The key is kept with the request, since another tier may be selected by the time the answer
    // comes.
    const std::string key = GetTierKey(state.tier);
    state.pastWinnersAsked.insert(key);
    const auto answered = [this, key](const std::optional<JackpotWinnersResponse>& response) {
        StorePastRecords(key, response.value_or(JackpotWinnersResponse{}).data);
    };
    PlatformSocketIOManager::Instance()->RequestJackpotWinners({pastWinnersLimit, key}, this, answered);
}

void JackpotView::StorePastRecords(const std::string& key, const std::vector<JackpotWinnerItemData>& winners) {
    state.pastWinnersByTier[key] = winners;
    if (state.tab != JackpotTabType::PastRecords || key != GetTierKey(state.tier)) return;
    HideLoadingSpinner();
    RenderPastRecords(winners);
}

void JackpotView::HandleJackpotPreviewReceived(const JackpotPreviewResponse& response) {
    state.preview = response.GetPreviewData();
    if (state.tab != JackpotTabType::Leaderboard) return;
    HideLoadingSpinner();
    RenderLeaderboard();
}

void JackpotView::HandleJackpotWinnersReceived(const JackpotWinnersResponse& response) {
    // An empty list does not say which tier it is of.
    if (response.data.empty()) return;
    // The first record names the tier for the whole list; if it names none, the selected tier is
    // taken. Lower case is needed to match the keys of GetTierKey: "Mini" is stored under "mini".
    StorePastRecords(ToLower(FirstNotEmpty({response.data.front().tier, GetTierKey(state.tier)})), response.data);
}

void JackpotView::RenderLeaderboard() {
    std::vector<JackpotProjectedWinnerData> winners = state.preview.value_or(JackpotPreviewData{}).GetWinners();
    std::erase_if(winners,
                  [this](const auto& winner) { return !EqualsIgnoreCase(winner.tier, GetTierKey(state.tier)); });
    // While the spinner turns, an empty list only means that the answer is still to come, for
    // instance when the tier is changed during a fetch.
    noRecordYetObject->SetActive(winners.empty() && !loadingObject->IsActiveSelf());
    recordsScrollView->GetNode().SetActive(true);
    rows.Show(winners,
              [this](JackpotRowItemView& row, const auto& winner) { row.BindLeaderboard(winner, state.tier); });
    ResetScrollToTop(*recordsScrollView);
}

void JackpotView::RenderPastRecords(const std::vector<JackpotWinnerItemData>& winners) {
    noRecordYetObject->SetActive(winners.empty());
    recordsScrollView->GetNode().SetActive(true);
    rows.Show(winners, [this](JackpotRowItemView& row, const auto& winner) { row.BindPastRecord(winner, state.tier); });
    ResetScrollToTop(*recordsScrollView);
}

} // namespace Platform::Core
