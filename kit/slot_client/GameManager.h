#pragma once

#include "kit/slot_client/AutoPlay.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"
#include "kit/slot_client/Records.h"
#include "kit/slot_client/RoundOptions.h"
#include "kit/slot_client/WinPopup.h"

namespace Kit::Slot {

/// Wins and features are presented in `Idle`, while the result is still held.
enum class GameState { Initializing, Idle, Spinning, Stopping };
enum class SpinSpeed { Normal, Turbo, QuickSpin };

/// Why a round, or a run of autoplay, cannot start now. The stake is looked at once nothing else stands in the way.
enum class StartRefusal {
    AutoPlayActive,
    NotInitialized,
    NotConnected,
    LowBalance,
    SpinUnderWay,
    Presenting,
    FreeSpins
};

/// What the three buttons that share the spin button's place, and the bet buttons, show.
struct ControlState {
    enum class Shown { Spin, Stop, AutoPlayStop, Nothing };

    Shown shown = Shown::Spin;
    bool interactable = false;
    bool betsEnabled = false;
};

/// The round of a slot client: bet, shown balance, speed, autoplay and free spins. The server decides every outcome.
///
/// A game derives from it, reads its own messages (`ReadInit`, `ReadResult`, `DescribeSymbol`), presents its features
/// (`PresentFeatures`) and overrides whichever other step differs; Round.cpp reads from top to bottom. Whatever a step
/// throws ends the round through `EndFailedRound`.
class GameManager : public Component {
public:
    GameManager(const Client& client, ReelView& reels, WinPopup& winPopup, RoundOptions options = {});

    // The player's requests; each is ignored when it is not allowed.

    void RequestSpin();
    virtual void RequestStop();
    /// A step of the bet, up or down, wrapping round the list; `heard` off leaves its sound to the caller, which gives
    /// the press one of its own.
    void IncreaseBet(bool heard = true) { StepBet(1, heard); }
    void DecreaseBet(bool heard = true) { StepBet(-1, heard); }
    void StartAutoPlay(int rounds);
    /// A round in flight ends normally.
    void StopAutoPlay();
    void SetSpinSpeed(SpinSpeed speed);
    /// Ends a `WaitForPress`.
    void Press() { isAwaitingPress = false; }

    GameState State() const { return currentState; }
    SpinSpeed Speed() const { return currentSpinSpeed; }
    bool IsSpinning() const { return currentState == GameState::Spinning || currentState == GameState::Stopping; }
    bool IsAutoPlaying() const { return autoPlay.has_value(); }
    bool IsInFreeSpins() const { return freeSpins.isActive; }
    /// A free spin failed and the series waits for the spin button to play it again.
    bool IsFreeSpinHalted() const { return isFreeSpinHalted && freeSpins.isActive; }
    /// A bonus of the game's own is open.
    bool IsInBonus() const { return isInBonus; }
    /// The free spins are over and their end is presented.
    bool IsConcludingFreeSpins() const { return isConcluding; }
    /// No round, feature or popup is under way.
    bool IsAtRest() const;
    /// Autoplay runs or its last round settles, or free spins are offered, played or concluded.
    bool IsInAutoPlayOrFreeSpins() const { return autoPlay || isWindingDown || freeSpins.isActive || isConcluding; }
    /// The balance pays the stake of one spin.
    bool CanPayStake() const;
    bool HasInitializationFailed() const { return initializationFailed; }
    const std::optional<AutoPlay>& AutoPlayRun() const { return autoPlay; }
    const FreeSpins& FreeSpinCounts() const { return freeSpins; }
    const GameConfig& Config() const { return gameConfig; }
    /// From its arrival to the round's end.
    const std::optional<SpinResult>& LastResult() const { return lastResult; }
    int BetIndex() const { return currentBetIndex; }
    /// 1 before the init.
    double BetAmount() const;
    /// The stake of one spin.
    virtual double GetTotalPay() const;
    double Balance() const { return balance; }
    /// What the balance readout shows: the balance, unless a game holds it still through a feature.
    virtual double DisplayBalance() const { return balance; }
    virtual ControlState Controls() const;
    /// What the buttons show: a free spin that failed waits for the spin button, which plays it again, whatever a
    /// game's `Controls` shows between its free spins (still blocked while `IsLocked`); otherwise `Controls`.
    ControlState CurrentControls() const;

    // For features

    void SetBalance(double amount);
    /// Turns the reels again without a request, with the timing of a spin, and lands them on `matrix`.
    /// `started` runs once they turn.
    Routine Respin(Matrix matrix, std::function<void()> started = {});
    /// Until the spin button, the space key or a symbol is pressed, or `Press` is called; with a limit, at most so
    /// long.
    Routine WaitForPress(std::optional<float> limit = {});
    /// When the amount is a big win, opens the popup after its delay, beside the round; the controls are locked until
    /// it has closed.
    void CelebrateIfBig(double win);
    /// The same after a wait of its own.
    void CelebrateIfBig(double win, float delay);
    Routine WaitForCelebration();
    bool IsBigWin(double win) const { return WinRatio(win) >= options.WinThreshold; }
    /// A big win that the game celebrates now, not one whose screens it skips (`skipsCelebration`).
    bool CelebratesWin(double win) const {
        return IsBigWin(win) && !(options.skipsCelebration && options.skipsCelebration());
    }
    /// By `RoundOptions::winMeasure`.
    double WinOf(const SpinResult& result) const;
    virtual WinShow ShowFor(const SpinResult& result) const;
    /// Whether a win's lines are presented once the reels land; a game that passes over some wins says so.
    virtual bool ShowsWinLines(const SpinResult&) const { return true; }
    /// Starts free spins without an announcement, putting autoplay aside, or adds to those that run. Shows the count.
    void AwardFreeSpins(int spins);
    /// Puts autoplay aside for a feature that the round plays itself, and gives it back afterwards, so that the round
    /// is counted as usual.
    std::optional<AutoPlay> SuspendAutoPlay() { return std::exchange(autoPlay, std::nullopt); }
    void ResumeAutoPlay(std::optional<AutoPlay> run) {
        if (run) autoPlay = run;
    }

    const Client client;
    /// A game with free spins sets it.
    Ref<FreeSpinPresenter> freeSpinPresenter;

protected:
    // A game's messages. These throw for what they cannot use.

    virtual GameInit ReadInit(const Json& message) = 0;
    virtual SpinResult ReadResult(const Json& message) = 0;
    virtual CardContent DescribeSymbol(int symbolId) const = 0;
    /// {"betIndex", "isFreeSpin"}
    virtual Json SpinPayload() const;
    /// What the reels show after the first init: random ids below `RoundOptions::startIdCount`.
    virtual Matrix StartMatrix() const;
    /// "SPIN"; a round that the player has bought may ask for something else.
    virtual std::string SpinRequestType() const { return "SPIN"; }

    // Hooks

    /// After every init.
    virtual void OnInitialized() {}
    /// Also at every init: the place for texts that depend on the bet or the paytable.
    virtual void OnBetChanged() {}
    /// While the reels still turn.
    virtual void OnResultArrived() {}
    /// The result is no longer held.
    virtual void OnRoundEnded(const SpinResult&) {}
    virtual void OnDisconnected();
    /// A balance that a feature holds on the readout, let go because the feature will not reach its end: the round
    /// failed, or the link is lost. The readout shows the server's balance from then on.
    virtual void EndBalanceHold() {}
    /// A "balance:sync". By default it is shown at once, and a result that is held takes it as its balance, which then
    /// holds back nothing of the result's win.
    virtual void OnServerBalanceSync(double amount);
    /// An init could not be read or applied; by default the server-error popup says so.
    virtual void OnInitFailed();
    /// A game's own reason to start no round yet, such as a result that is still awaited.
    virtual bool HoldsRounds() const { return false; }
    /// A spin or an autoplay run that the stake was refused to; the player is told by the popup already.
    virtual void OnStakeRefused() {}
    /// An autoplay run that could not start, and why.
    virtual void OnAutoPlayRefused(StartRefusal) {}

    // The steps, in their order

    virtual Routine Round();
    /// Takes the stake, starts the reels and sends the request.
    virtual Answer<Json> StartSpin();
    /// What the start of a paid spin takes off the shown balance, which a failed round gives back: the stake, or all
    /// of a smaller balance. A game whose balance waits for the server's word takes nothing.
    virtual double StakeAtStart() const { return std::min(GetTotalPay(), balance); }
    /// Until the least time is over, or a stop was asked for, and the result is held.
    virtual Routine TurnReels(std::optional<Answer<Json>> answer);
    virtual Routine LandReels(Matrix matrix);
    /// Shows the landed balance, the wins and any big-win popup. Override it to take a landed result over.
    virtual Routine PresentResult();
    /// Only for a result with `hasFeature`.
    virtual Routine PresentFeatures() { co_return; }
    virtual Routine DelayBeforeNextRound();
    /// How long `DelayBeforeNextRound` waits after the round that has just been presented before the next that follows
    /// by itself, in autoplay or free spins: `nextRoundDelay`, or `quickNextRoundDelay` at the quick speed.
    virtual float PauseBeforeNextRound() const;
    /// Adopts the result's balance and lets go of it.
    virtual SpinResult FinishRound();
    /// Enters, continues or leaves free spins and autoplay; true when another round follows at once.
    virtual Task<bool> PrepareNextRound(SpinResult finished);

    /// The win readout after a spin.
    virtual double ShownWin(const SpinResult& result) const;
    /// Puts a result's win on the readout (`ShownWin`), as the reels land and again as the round closes: at once, or
    /// counted up to it by `RoundOptions::winReadoutCount`.
    virtual void ShowWinReadout(const SpinResult& result);
    /// The readout as the round closes: `ShowWinReadout` again, unless a game keeps what its presentation left there.
    virtual void ShowWinAtRoundEnd(const SpinResult& result) { ShowWinReadout(result); }
    /// The readout as a big win's card closes, which it waits for so as not to read ahead of the card's count:
    /// `ShowWinReadout`, unless a game's card counts the readout up with it.
    virtual void ShowWinAfterCelebration(const SpinResult& result) { ShowWinReadout(result); }
    virtual void EndFailedRound(const RoundFailure& failure);

    void Awake() override;
    /// Starts playing rounds, for a game that restores free spins at its init.
    void StartPlaying();
    void SetBetIndex(int index);
    void HoldResult(const Json& message);
    /// Ends the round under way at once as a failed one, through `EndFailedRound`: for a message that the round must
    /// not outlive, such as a repeated init.
    void CancelRound(const RoundFailure& failure);
    /// Drops the round under way, whatever it presents, and free spins and autoplay with it, without a failure: for an
    /// init that starts the game afresh. Reels that turn land on what they showed before.
    void AbandonRound();
    /// Fails the round unless the matrix has the reels' size.
    void ExpectWhole(const Matrix& matrix) const;
    /// Counts the shown balance to the result's over `seconds` from where the landing found it, or shows it at once
    /// for 0: for a celebration that counts the balance along with its win. The round counts it no more, and a count
    /// that the round began first runs on.
    void CountBalanceWithCelebration(float seconds);
    void SetState(GameState state) { currentState = state; }
    /// What of the held result's `heldBack` the shown balance still lacks: nothing once a balance pushed, or an init,
    /// since the result holds it.
    double HeldBack() const { return heldBack; }
    /// Adds `cash` that a feature held back to the balance, as far as it is still held back.
    void PayHeldBack(double cash);

    const RoundOptions options;
    const Ref<ReelView> reels;
    const Ref<WinPopup> winPopup;
    GameConfig gameConfig;
    std::optional<SpinResult> lastResult;
    FreeSpins freeSpins;
    /// A bonus of the game's own is open: the readouts hold the balance where `BalanceWait::Features` says.
    bool isInBonus = false;

private:
    void OnInitDataReceived(const GameInit& init);
    void TakeInitBalance(double amount);
    void OnSymbolTapped(const SymbolTap& tap);
    void StepBet(int step, bool heard);
    bool IsLocked() const;
    bool CanStartPlaying() const;
    std::optional<StartRefusal> WhyNotStartPlaying() const;
    bool CoverStake();
    double WinRatio(double win) const;
    float GetSpinDuration() const;
    void SetReelsTurning();
    Routine Play();
    Routine Celebrate(double win, float delay);
    void EnterFreeSpins(int spins);
    void CountBalance(double from, float seconds);
    Routine AnnounceFreeSpins(int spins);
    Task<bool> ContinueFreeSpins(FreeSpinData data);
    bool ContinueAutoPlay();

    GameState currentState = GameState::Initializing;
    SpinSpeed currentSpinSpeed = SpinSpeed::Normal;
    int currentBetIndex = 0;
    double balance = 0;
    /// What the shown balance lacks of the server's last while a result is awaited.
    double stakeTaken = 0;
    double heldBack = 0;
    Matrix restingMatrix;
    std::optional<AutoPlay> autoPlay, savedAutoPlay;
    RoutineHandle playing, celebration;
    /// The reels of a round cut short, landing back where they stood; no round starts until they rest.
    RoutineHandle settling;
    Tween balanceCount;
    /// What the balance showed as the result's presentation began, and whether it has counted on from there.
    double balanceAtLanding = 0;
    bool isBalanceCounting = false;
    /// When the result's win lines had played, or it landed without any.
    double winsShownAt = 0;
    bool initializationFailed = false;
    bool stopRequested = false;
    /// Autoplay was stopped and its last round is still in flight.
    bool isWindingDown = false;
    /// A feature, or the way into or out of free spins, is due or under way.
    bool isPresenting = false;
    bool isConcluding = false;
    bool isAwaitingPress = false;
    bool hasFailed = false;
    /// A free spin failed while the server keeps the series open: the player's press plays it again.
    bool isFreeSpinHalted = false;
};

} // namespace Kit::Slot
