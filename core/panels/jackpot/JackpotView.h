#pragma once

#include "core/launch/ScreenLocks.h"
#include "core/panels/jackpot/JackpotRowItemView.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

#include <set>

namespace Platform::Core {

enum class JackpotTabType { Leaderboard, RewardInfo, PastRecords };

/// The four jackpot tiers: who would win now, how they are shared, and who won before. It opens over the lobby or a
/// running game, also when the server says "jackpot:open". A show argument is a tier or its name.
class JackpotView : public PanelView {
public:
    /// Opens the landscape or the portrait panel, whichever suits what is on screen.
    static void Open(JackpotTierType tier);

    void SwitchTab(JackpotTabType tab);
    void SelectTier(JackpotTierType tier);

protected:
    virtual bool IsPortrait() const { return false; }
    void BuildScreen(Node& content) override;
    void Init() override;

private:
    /// What the two forms hand to each other.
    struct State {
        JackpotTabType tab = JackpotTabType::Leaderboard;
        JackpotTierType tier = JackpotTierType::Grand;
        std::optional<JackpotPreviewData> preview;
        /// By the tier's key, in lower case.
        std::map<std::string, std::vector<JackpotWinnerItemData>> pastWinnersByTier;
        /// The tiers whose past records were asked for in this show, so that each show brings the newest winners.
        std::set<std::string> pastWinnersAsked;
    };

    void BuildTierToggles(Node& page);
    void BuildRewardInfo(Node& page);
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeShow() override;

    void ShowPage(bool forceReload);
    Routine FetchLeaderboard();
    void FetchPastRecords(bool isCached);
    void RenderLeaderboard();
    void RenderPastRecords(const std::vector<JackpotWinnerItemData>& winners);
    void StorePastRecords(const std::string& key, const std::vector<JackpotWinnerItemData>& winners);
    void HandleJackpotPreviewReceived(const JackpotPreviewResponse& response);
    void HandleJackpotWinnersReceived(const JackpotWinnersResponse& response);

    void HandleOrientationModeChanged(OrientationMode mode);
    void TurnAway(float degrees);
    void TurnIn(const State& handed, float fromDegrees);

    std::vector<Ref<Toggle>> tierToggles;
    Ref<Node> rewardObject, recordsObject, noRecordYetObject, leaderboardHeader, pastRecordsHeader;
    Ref<ScrollView> recordsScrollView;
    RowPool<JackpotRowItemView> rows;

    State state;
    RoutineHandle leaderboardFetch;
    RoutineHandle delayedHide;
};

/// The form for games that run in portrait. It stays upright, and outlives scenes.
class JackpotViewPortrait final : public JackpotView {
public:
    JackpotViewPortrait();

private:
    bool IsPortrait() const override { return true; }
    void Init() override;
};

} // namespace Platform::Core
