#pragma once

#include "core/panels/leaderboard/LeaderboardRows.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

namespace Platform::Core {

enum class LeaderboardTabType { Leaderboard, RewardInfo, Records };

/// The day's biggest winners, what their ranks win, and what the player has won before. The ranking and the history
/// are each asked for until they have come once.
class LeaderboardView final : public PanelView {
public:
    void SwitchTab(LeaderboardTabType tab);

private:
    static constexpr int podiumRanks = 3;
    static constexpr int shownRanks = 10;

    void BuildScreen(Node& content) override;
    void BuildRanking(Node& page);
    void BuildRewards(Node& page);
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    /// Shows the current tab with whatever has come so far.
    void Display();
    void FetchRank();
    void FetchHistory();
    void DisplayLeaderboardData(const LeaderboardRankData& data);
    void DisplayOwnRow(const LeaderboardRankData& data);
    void UpdateLastRowMaskable();
    void DisplayRewardInfo(const LeaderboardRankData& data);
    void UpdateRewardDistributionInfo(const std::string& nextResult);

    Ref<Node> leaderboardObject, rewardInfoObject, recordsObject, noRecordYetObject;
    std::vector<TopRankSlot> topRankSlots;
    Ref<ScrollView> scrollView, recordsScrollView;
    std::vector<Ref<LeaderboardRowItemView>> textRows;
    /// The player's own.
    Ref<LeaderboardRowItemView> lastRow;
    Ref<Label> rewardDistributionText, tournamentTimerText;
    RowPool<LeaderboardRewardItemView> rewardRows;
    RowPool<LeaderboardRecordRowItemView> recordRows;

    LeaderboardTabType currentTab = LeaderboardTabType::Leaderboard;
    std::optional<LeaderboardRankData> cachedRankData;
    std::optional<std::vector<LeaderboardHistoryItem>> cachedHistoryData;
    /// A request has ended, well or not.
    bool hasLoadedRank = false;
    bool hasLoadedHistory = false;
    /// Asked for since the panel last showed, and come or on its way. A show asks again, so that the board never
    /// stays as it stood at the first visit; so does a visit after a request that failed or brought nothing.
    bool isRankAsked = false;
    bool isHistoryAsked = false;
    RoutineHandle countdown;
};

} // namespace Platform::Core
