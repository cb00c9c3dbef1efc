/*
 * Fetches the ranking and the reward history, keeps the last answers and draws the chosen tab from
 * them. SwitchTab draws what is cached through Display, then starts a fetch unless that tab's data
 * has already been asked for. When a fetch ends, it calls Display again if its data belongs to the
 * tab in view. The Leaderboard and RewardInfo tabs share one ranking request, which the countdown
 * on RewardInfo repeats when the distribution time comes. Init relies on BuildScreen having set
 * scrollView.
 */
#include "core/panels/leaderboard/LeaderboardView.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "LeaderboardView";
const ViewEntry<LeaderboardView> entry{"LeaderboardView"};

} // namespace

void LeaderboardView::Init() {
    closeButton->onClick.Add(this, &LeaderboardView::CloseToLobby);
    OnTabPressed(this, &LeaderboardView::SwitchTab);
    scrollView->onValueChanged.Add(this, [this] { UpdateLastRowMaskable(); });
}

void LeaderboardView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    // Cleared before SwitchTab, which reads them. The caches and the hasLoaded flags stay, so a
    // second visit draws the old board at once while the new one is on its way.
    isRankAsked = isHistoryAsked = false;
    SwitchTab(LeaderboardTabType::Leaderboard);
}

void LeaderboardView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    // Left running, the countdown would ask for the ranking at its end although the panel is
    // hidden.
    countdown.Stop();
}

void LeaderboardView::SwitchTab(LeaderboardTabType tab) {
    currentTab = tab;
    MarkTab(tab);
    Display();
    if (tab != LeaderboardTabType::Records && !isRankAsked) FetchRank();
    if (tab == LeaderboardTabType::Records && !isHistoryAsked) FetchHistory();
}

void LeaderboardView::Display() {
    using enum LeaderboardTabType;
    const bool isLoaded = currentTab == Records ? hasLoadedHistory : hasLoadedRank;
    const bool hasRecords = cachedHistoryData && !cachedHistoryData->empty();
    // Every redraw stops the countdown, and the RewardInfo branch below starts it anew, so it does
    // not go on under another tab.
    countdown.Stop();
    SetLoadingActive(!isLoaded);
    leaderboardObject->SetActive(isLoaded && currentTab == Leaderboard);
    rewardInfoObject->SetActive(isLoaded && currentTab == RewardInfo);
    // Cached records are proof enough that an answer came. The empty notice below also needs
    // isLoaded, or it would claim there are no rewards before the first answer.
    recordsObject->SetActive(currentTab == Records && hasRecords);
    noRecordYetObject->SetActive(isLoaded && currentTab == Records && !hasRecords);

    if (currentTab == Leaderboard && cachedRankData) DisplayLeaderboardData(*cachedRankData);
    if (currentTab == RewardInfo && cachedRankData) DisplayRewardInfo(*cachedRankData);
    if (currentTab == Records && hasRecords) {
        recordRows.Show(*cachedHistoryData, [](auto& row, const LeaderboardHistoryItem& item) { row.Bind(item); });
        ResetScrollToTop(*recordsScrollView);
    }
}

void LeaderboardView::FetchRank() {
    const auto finish = [this] {
        hasLoadedRank = true;
        // Either ranking tab may be in view by now; on Records the answer just waits in the cache.
        if (currentTab != LeaderboardTabType::Records) Display();
    };
    const auto answered = [this, finish](const std::optional<LeaderboardRankData>& data) {
        // Stored before finish, whose Display reads it. An answer without data empties the cache
        // and clears isRankAsked, so the next switch to a ranking tab asks again, whereas a
        // failure keeps the old data.
        cachedRankData = data;
        isRankAsked = data.has_value();
        finish();
    };
    const auto failed = [this, finish](const ApiError& error) {
        PlatformLogger::LogError(tag, "Failed to fetch leaderboard rank: " + error.ForLog());
        isRankAsked = false;
        finish();
    };
    // Set before the request goes out, so that moving between Leaderboard and RewardInfo meanwhile
    // does not send a second one.
    isRankAsked = true;
    const std::string& userId = UserSession::Instance()->UserId();
    PlatformLogger::Log(tag, "Fetching /features/leaderboardRank/" + userId + "...");
    ApiManager::Instance()->GetLeaderboardRank(userId).Then(this, answered, failed);
}

void LeaderboardView::FetchHistory() {
    const auto finish = [this] {
        hasLoadedHistory = true;
        if (currentTab == LeaderboardTabType::Records) Display();
    };
    const auto answered = [this, finish](const std::vector<LeaderboardHistoryItem>& history) {
        cachedHistoryData = history;
        finish();
    };
    const auto failed = [this, finish](const ApiError& error) {
        PlatformLogger::LogError(tag, "Failed to fetch leaderboard history: " + error.ForLog());
        isHistoryAsked = false;
        finish();
    };
    isHistoryAsked = true;
    PlatformLogger::Log(tag, "Fetching /features/leaderboard/history...");
    ApiManager::Instance()->GetLeaderboardHistory().Then(this, answered, failed);
}

void LeaderboardView::DisplayLeaderboardData(const LeaderboardRankData& data) {
    const std::string& ownName = UserSession::Instance()->Username();
    for (int rank = 1; rank <= shownRanks; rank++) {
        // The list is in rank order, with rank 1 at index 0. With two players in it, rank 3 is not
        // taken: its podium step shows "-" and is not marked as the player's.
        const bool isTaken = rank <= std::ssize(data.ranking);
        const LeaderboardRankItem player = isTaken ? data.ranking[std::size_t(rank - 1)] : LeaderboardRankItem{"-"};
        const bool hasOwnName = !ownName.empty() && EqualsIgnoreCase(player.value, ownName);
        if (rank <= podiumRanks) {
            topRankSlots[std::size_t(rank - 1)].SetPlayer(player, isTaken && (rank == data.userRank || hasOwnName));
            continue;
        }
        // Rank 4 is textRows[0] and rank 10 is textRows[6].
        LeaderboardRowItemView& row = *textRows[std::size_t(rank - podiumRanks - 1)];
        // The player's own rank is hidden here because lastRow takes its place.
        row.GetNode().SetActive(isTaken && rank != data.userRank);
        row.Bind(rank, player, hasOwnName);
    }
    DisplayOwnRow(data);
    ResetScrollToTop(*scrollView);
    // Measured at once and again after the next frame has ended, since the rows were just
    // switched, moved and scrolled and their places may settle later.
    StartRoutine([this]() -> Routine {
        UpdateLastRowMaskable();
        co_await NextFrame();
        co_await EndOfFrame();
        UpdateLastRowMaskable();
    });
}

void LeaderboardView::DisplayOwnRow(const LeaderboardRankData& data) {
    const int rank = data.userRank;
    Node& row = lastRow->GetNode();
    // A player on the podium needs no row of their own. A rank below 1 still gets one, at the end
    // of the list.
    row.SetActive(rank < 1 || rank > podiumRanks);
    // Undoes the place given by an earlier call, and stands when the rank is outside the table.
    row.SetAsLastSibling();
    LeaderboardRankItem own{UserSession::Instance()->Username()};
    if (rank > podiumRanks && rank <= shownRanks) {
        // For rank 6 this is index 2, after ranks 4 and 5 and next to the hidden row of rank 6. If
        // the list is too short to hold that rank, the session's name stays.
        row.SetSiblingIndex(rank - podiumRanks - 1);
        if (rank <= std::ssize(data.ranking)) own = data.ranking[std::size_t(rank - 1)];
    } else if (std::ssize(data.ranking) > shownRanks) {
        // The server adds a player who is not among the first ten to the end of the list.
        own = {FirstNotEmpty({data.ranking.back().value, own.value}), data.ranking.back().score};
    }
    lastRow->Bind(rank, own, true);
}

void LeaderboardView::UpdateLastRowMaskable() {
    constexpr float tolerance = 2;
    const Node& viewport = scrollView->Viewport();
    const Node& row = lastRow->GetNode();
    // Both corners of the row are brought into the viewport's own space to be compared with this
    // rectangle.
    const Rect visible = viewport.LocalRect();
    const float bottom = viewport.ToLocal(row.ToWorld(row.LocalRect().min)).y;
    const float top = viewport.ToLocal(row.ToWorld(row.LocalRect().max)).y;
    // The row is maskable once it sticks out by more than the tolerance. With the viewport's lower
    // edge at 0, a bottom of -1 leaves the glow free and -3 has it cut off at the list's edge.
    lastRow->SetBgMaskable(bottom < visible.min.y - tolerance || top > visible.max.y + tolerance);
}

void LeaderboardView::DisplayRewardInfo(const LeaderboardRankData& data) {
    UpdateRewardDistributionInfo(data.nextLeaderboardResult);
    std::vector<LeaderboardRewardEntry> rewards;
    for (const auto& [rank, coins] : data.rewards) {
        // Ranks come as text; one that is no number is left out.
        if (const auto tier = ParseInt(rank)) rewards.push_back({*tier, coins});
    }
    // Sorted as numbers, so that tier 10 comes after tier 2.
    std::ranges::sort(rewards, {}, &LeaderboardRewardEntry::tier);
    rewardRows.Show(rewards, [](auto& row, const LeaderboardRewardEntry& reward) { row.Bind(reward); });
}

void LeaderboardView::UpdateRewardDistributionInfo(const std::string& nextResult) {
    // Without a usable time both labels keep their text and no countdown starts.
    if (nextResult.empty()) return;
    const std::optional<IsoTime> next = ParseIsoTime(nextResult);
    if (!next) return PlatformLogger::LogWarning(tag, "Could not parse nextLeaderboardResult: " + nextResult);
    // A time that names no zone is the player's own wall clock.
    const TimeZone local = TimeZone::Local();
    // For a player at UTC+2, "18:00" without a zone becomes 16:00 UTC and reads 06:00 PM, while
    // 18:00 UTC reads 08:00 PM.
    const TimePoint at = next->offset ? next->utc : local.ToUtc(next->utc);
    const std::string time = FormatDate(local.ToLocal(at), "hh:mm tt");
    rewardDistributionText->SetText("rewards are distributed daily at " + time +
                                    ". rankings are based on total winnings.");
    const auto show = [this](const TimeLeft& left) {
        tournamentTimerText->SetText(fmt::format("{} : {} : {}", left.hours, left.minutes, left.seconds));
    };
    // Once the day's rewards have gone out, the server knows the next distribution and the new board; a time that
    // has passed already is not asked about again.
    const bool isAhead = at > Clock::Now();
    // The new answer leads back here through Display, which sets the countdown for the next time.
    // Without isAhead, a server that still names the old time would be asked over and over.
    RestartRoutine(countdown, CountDown(at, show, TimeBase::Real, [this, isAhead] {
                       if (isAhead) FetchRank();
                   }));
}

} // namespace Platform::Core
