#pragma once

#include "GameDataConverter.h"
#include "InfoPage.h"
#include "PopupManager.h"
#include "ScatterWheelPresentationManager.h"
#include "SlotSymbolInfoController.h"
#include "SlotView.h"
#include "SpinAnswer.h"
#include "UltraWheelController.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_VUNO {

enum class GameState { Initializing, Idle, Spinning, Stopping, ShowingWin };

/// An autoplay count that never runs down.
constexpr int InfiniteAutoPlayRounds = -1;

/// What the round controller works with; the scene owns all of it.
struct RoundParts {
    Ref<Session> socketManager;
    Ref<GameAudio> audio;
    Ref<SlotView> slotView;
    Ref<PopupManager> popupManager;
    Ref<ScatterWheelPresentationManager> scatterWheels;
    Ref<UltraWheelController> ultraWheels;
    Ref<SlotSymbolAnimationManager> symbolAnimationManager;
    Ref<SlotSymbolInfoController> symbolInfo;
    /// The main reels' place, which makes way for the ultra boards.
    Ref<Node> board;
};

/// The round of the game. The server decides every outcome: the stake leaves the shown balance when a spin starts,
/// and the server's balance replaces it only once the round's presentation is over: when the reels land (a plain
/// round), after the scatter total (a scatter round) or at Take (an ultra round). An answer that fails a check is not
/// shown at all: the spin is cancelled silently and the stake goes back.
///
/// Each request from the interface returns whether it was accepted; the interface redraws itself from the events.
class GameManager : public Component {
public:
    GameManager(RoundParts parts, InfoPage info);

    // Bets
    bool IncreaseBet();
    bool DecreaseBet();
    void SetBetIndex(int index);
    bool CanChangeBet() const;
    bool CanIncreaseBet() const { return CanChangeBet(); }
    bool CanDecreaseBet() const { return CanChangeBet(); }
    bool IsCurrentBetMaximum() const;

    // Spins
    bool RequestSpin();
    bool RequestStop();
    bool CanRequestSpin() const;
    bool CanRequestStop() const;
    bool IsSpinRoundActive() const;
    bool IsSpinning() const { return currentState == GameState::Spinning || currentState == GameState::Stopping; }
    bool CanAffordBet() const { return GetDisplayedBalance() + 1e-9 >= GetTotalBet(); }

    // Speed
    bool SetSpinSpeed(SpinSpeed speed);
    SpinSpeed GetSpinSpeed() const { return currentSpinSpeed; }
    float GetSpinDuration(SpinSpeed speed) const;

    // Autoplay
    bool StartAutoPlay(int rounds);
    void StopAutoPlay();
    bool CanStartAutoPlay() const;
    bool IsAutoPlaying() const { return isAutoPlaying; }
    int AutoPlayRemainingRounds() const { return autoPlayRemainingRounds; }

    // The ultra slot
    bool RequestUltraStart();
    bool RequestUltraTake();
    bool IsUltraSlotUnlocked() const { return isUltraSlotUnlocked; }
    bool ShouldShowUltraStartButton() const;
    bool ShouldShowUltraTakeButton() const;
    bool CanUseUltraStartButton() const;
    bool CanTakeUltraWin() const;

    // What is shown
    double GetDisplayedBalance() const { return balance; }
    double GetDisplayedWinAmount() const { return displayedWinAmount; }
    double GetDisplayedBetAmount() const { return currentBetAmount; }
    double GetDisplayedTotalBetAmount() const { return GetTotalBet(); }
    int GetDisplayedPaylineCount() const { return isInitialized ? cloverHoardConfig.base.paylineCount : 0; }
    const std::optional<JackpotValues>& InitJackpots() const { return initJackpots; }
    bool IsInitialized() const { return isInitialized; }
    /// As the paytable opens: it shows what the last init says.
    void RefreshInfoPage() const {
        if (isInitialized) infoPage.Update(cloverHoardConfig);
    }
    bool HasInitializationFailed() const { return initializationFailed; }
    GameState State() const { return currentState; }
    /// No round, feature or panel is under way.
    bool IsAtRest() const;
    const CloverHoardGameConfig& CloverHoardConfig() const { return cloverHoardConfig; }

    /// Closes the link and returns to the lobby.
    void ExitGame();

    Event<bool> SpinActivityChanged;
    Event<SpinSpeed> SpinSpeedChanged;
    Event<> GamePresentationChanged, AutoPlayChanged, UltraWheelsCompleted;

    const RoundParts parts;

    float normalSpinDuration = 2;
    float fastSpinDuration = 0.75f;
    float skipSpinDuration = 0.5f;
    float autoPlayResultHoldDuration = 1;
    float scatterAutoPlayResultHoldDuration = 2;
    float ultraSlotSpinDuration = 2;
    float ultraResultAnimationHoldDuration = 1.2f;

private:
    void Awake() override;
    void OnDestroy() override;

    // From the session
    void OnCloverHoardConfigReceived(const Json& message);
    void OnInitializationFailed(const std::string& message);
    void UpdateBalanceDisplay(double amount);
    void OnDisconnected(LinkLoss loss);

    double GetTotalBet() const;
    void UpdateBetAmount();
    bool StartSpin();
    Routine SpinRoutine(Answer<Json> answer);
    /// False when the answer cancelled the spin.
    bool OnSpinResponseReceived(const Json& message);
    void OnSpinResponseInvalid(const RoundFailure& failure);
    /// Stops the spin routine too; `CancelSpin` alone is for the routine itself.
    void FailActiveSpin(const std::string& error);
    void CancelSpin(const std::string& error);
    /// A line that the server numbers beyond the pay lines is told of, each once; its cells still show.
    void WarnOfUnknownLines(const std::vector<WinLine>& lines) const;
    Routine OnReelsStoppedComplete();
    Routine PresentScatter(ScatterBonus bonus, bool continuesAutoPlay);
    void FinishScatterWinPresentation(bool continuesAutoPlay, double totalWin, float pause);
    bool CountDownAutoPlay();
    void QueueNextAutoPlaySpin(float pause);
    void QueueNextAutoPlaySpin() { QueueNextAutoPlaySpin(autoPlayResultHoldDuration); }

    /// The steps of the ultra round, in their order.
    enum class UltraPhase {
        Closed,
        Entering,
        WaitingFirstStart,
        SlotSpinning,
        ResultHold,
        WheelsEntering,
        WaitingSecondStart,
        WheelsSpinning,
        Reward,
        Returning,
        WaitingTake,
    };
    void SetUltraPhase(UltraPhase phase);
    void UnlockUltraSlot(UltraBonus bonus);
    Routine PlayUltra(UltraBonus bonus);
    void ResetUltraSlotState();

    void BeginOptimisticBalanceTransaction();
    void CaptureAuthoritativeBalance(const Json& message);
    void CompleteOptimisticBalanceTransaction(double totalWin);
    void CancelOptimisticBalanceTransaction();
    void ClearOptimisticBalanceTransaction();
    void SetBalance(double amount);
    WinShow WinLineShow() const;

    InfoPage infoPage;
    CloverHoardGameConfig cloverHoardConfig;
    std::optional<JackpotValues> initJackpots;

    GameState currentState = GameState::Initializing;
    SpinSpeed currentSpinSpeed = SpinSpeed::Normal;
    SpinSpeed activeSpinSpeed = SpinSpeed::Normal;
    /// Whether autoplay ran when the current spin started: its wins show their total only, even when autoplay has
    /// ended by the time the reels land.
    bool activeSpinWasAutoPlay = false;
    int currentBetIndex = 0;
    double currentBetAmount = 0;
    double balance = 0;
    bool hasPlayerData = false;
    bool isInitialized = false;
    bool initializationFailed = false;
    bool isAutoPlaying = false;
    int autoPlayTotalRounds = 0;
    int autoPlayRemainingRounds = 0;
    bool manualStopRequested = false;
    double displayedWinAmount = 0;

    RoutineHandle spinRoutine, ultraRoutine;
    Timer autoPlayTimer;
    std::optional<SpinAnswer> pendingAnswer;
    std::optional<SpinAnswer> latestAnswer;

    bool hasOptimisticBalanceTransaction = false;
    double balanceBeforeActiveSpin = 0;
    double activeSpinBetAmount = 0;
    std::optional<double> pendingAuthoritativeBalance;
    /// The spin's answer has come: a balance pushed after it is the newer figure, which the round ends on.
    bool hasSpinAnswer = false;

    bool isUltraSlotUnlocked = false;
    UltraPhase ultraPhase = UltraPhase::Closed;
};

} // namespace Platform::Games::SL_VUNO
