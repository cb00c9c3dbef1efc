#pragma once

#include "MultiplierService.h"
#include "SocketIOManager.h"
#include "UIManager.h"
#include "kit/arcade/Ladder.h"

namespace Platform::Games::OT_DRUMY {

/// Turns bets into requests, one at a time, and outcomes into balls, up to ten at once. Each landing settles the oldest
/// outcome, whichever ball it was.
class GameManager : public Component {
public:
    GameManager(SocketIOManager& session, UIManager& ui, Popups& popups, GameAudio& audio, BalanceDoubt& doubt);

    void LockSettingsDuringOrientationChange(bool locked);
    /// Puts the choices back to those under which the balls in flight were dropped.
    void ForceRowAndRiskSettings(int rowCount, const std::string& riskLevel);
    void OnLayoutSwitched(bool isHorizontal);
    int GetCurrentRowCount() const { return GetRowCountFromIndex(currentRowIndex); }
    std::string GetCurrentRiskLevel() const { return GetRiskNameFromIndex(currentRiskIndex); }

private:
    static constexpr std::size_t maxParallelBalls = 10;
    static constexpr double autoplayDelay = 1.5;

    struct PendingResult {
        double winAmount = 0, multiplier = 0;
        /// The player's balance that came with the outcome.
        double newBalance = 0;
    };

    void OnInitDataReceived(const PegDropGameData& received);
    void OnDataRefreshed(const PegDropGameData& received);
    int GetRowCountFromIndex(int rowIndex) const;
    std::string GetRiskNameFromIndex(int riskIndex) const;
    const MultiplierMapping* MappingOf(int rowIndex, int riskIndex) const;
    /// Both boards' labels and both launchers' balls, for the rows and risk chosen.
    void ShowMultipliers();
    void ShowCatcher(int catcher);
    /// The balance does not lock the bet button, except when a popup has just closed.
    void UpdateControls(bool affordable = true);
    ControlState ControlStates(bool affordable = true) const;

    bool CanPlaceBet() const { return bets.Count() > 0 && bets.Value() <= session->ServerBalance(); }
    bool HasRoom() const { return !isWaitingForResult && pendingResults.size() < maxParallelBalls; }
    void OnBetButtonClicked();
    void PlaceBet();
    Routine RequestDrop();
    /// Drops the ball of an outcome, to land where the server's index says, and show `balance` as it lands.
    void TakeOutcome(const RoundAnswer<PegDropResultPayload>& answer, double balance);
    void FailDrop(const RoundFailure& failure);
    /// The server's last balance, now and when the last ball in the air lands.
    void ShowServerBalance();
    /// None while the balance is in doubt.
    void ShowBalance(double balance);
    void OnBallLanded(int catcher);

    void StartAutoplay(int rounds);
    Routine Autoplay();
    void StopAutoplay();
    void OnExitGame();

    Ref<SocketIOManager> session;
    Ref<UIManager> ui;
    Ref<Popups> popups;
    Ref<BalanceDoubt> doubt;
    PegDropGameData data;
    MultiplierService multiplierService;
    Ladder bets;
    int currentRiskIndex = 0;
    int currentRowIndex = 0;

    bool isWaitingForResult = false;
    /// The outcome under way answers our own bet, which takes it.
    bool isResultAwaited = false;
    bool isLocked = false;
    /// One for each ball that has yet to land.
    std::deque<PendingResult> pendingResults;

    bool isAutoplayActive = false;
    /// 0 is without limit.
    int autoplayRoundsRemaining = 0;
    RoutineHandle autoplay;
};

} // namespace Platform::Games::OT_DRUMY
