#pragma once

#include "kit/slot_client/BigWins.h"
#include "kit/slot_client/Buttons.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/Records.h"
#include "kit/slot_client/RoundOptions.h"
#include "kit/slot_client/Runs.h"
#include "kit/slot_client/SessionLink.h"
#include "kit/slot_client/Turns.h"
#include "kit/slot_client/Wallet.h"
#include "kit/slot_client/WinPopup.h"

namespace Kit::Slot {

/// The round of a slot client. The server decides every outcome.
///
/// A game derives from it, reads its own messages (`ReadInit`, `ReadResult`, `DescribeSymbol`), presents its features
/// (`PresentFeatures`) and overrides whichever other step differs; Round.cpp reads from top to bottom. Whatever a step
/// throws ends the round through `EndFailedRound`. Its pieces hold the bet and the balance (`wallet`), the big wins
/// (`winCelebration`), autoplay and free spins (`runs`), the reels' turn and the round's state (`turns`), what the
/// spin button starts and the buttons show (`buttons`), and what the session and the reels tell it (`link`).
class GameManager : public Component {
public:
    GameManager(const Client& client, ReelView& reels, WinPopup& winPopup, RoundOptions options = {});

    /// The player's stop press; ignored when it is not allowed.
    virtual void RequestStop();
    /// Whether a stop press while the reels land hurries the landing, instead of going unheard.
    virtual bool StopHurriesLanding() const { return false; }
    /// Whether reels turn that a stop press can reach: the spin's, or a turn of the game's own after it.
    virtual bool TurnsForStop() const { return turns.IsSpinning(); }
    /// A bonus of the game's own is open.
    bool IsInBonus() const { return isInBonus; }
    /// No round, feature or popup is under way.
    bool IsAtRest() const;
    const GameConfig& Config() const { return gameConfig; }
    /// From its arrival to the round's end.
    const std::optional<SpinResult>& LastResult() const { return lastResult; }
    /// The stake of one spin.
    virtual double GetTotalPay() const;
    /// What the balance readout shows: the balance, unless a game holds it still through a feature.
    virtual double DisplayBalance() const { return wallet.Balance(); }
    /// What the buttons show of the round, which `Buttons::CurrentControls` asks after a halted free spin.
    virtual ControlState Controls() const;
    virtual WinShow ShowFor(const SpinResult& result) const;
    /// Whether a win's lines are presented once the reels land; a game that passes over some wins says so.
    virtual bool ShowsWinLines(const SpinResult&) const { return true; }

    const Client client;
    /// A game with free spins sets it.
    Ref<FreeSpinPresenter> freeSpinPresenter;
    Wallet wallet{*this};
    BigWins winCelebration{*this};
    Runs runs{*this};
    Turns turns{*this};
    Buttons buttons{*this};
    SessionLink link{*this};

protected:
    /// The player asked to stop the reels of the round in hand.
    bool IsStopRequested() const { return stopRequested; }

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
    virtual double StakeAtStart() const { return std::min(GetTotalPay(), wallet.Balance()); }
    /// Until the least time is over, or a stop was asked for, and the result is held.
    virtual Routine TurnReels(std::optional<Answer<Json>> answer);
    virtual Routine LandReels(Matrix matrix);
    /// Shows the landed balance, the wins and any big-win popup. Override it to take a landed result over.
    virtual Routine PresentResult();
    /// Only for a result with `hasFeature`.
    virtual Routine PresentFeatures() { co_return; }
    /// Whether a result's features start as the reels land, in place of `PresentResult`: its lines never play, and
    /// `PresentFeatures` puts the readouts to the result itself once they are over (`wallet.CountFullBalance`).
    virtual bool FeaturesComeFirst(const SpinResult&) const { return false; }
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
    /// A failure whose answer could not be read at all, so that the server may have played the round.
    bool IsOutcomeUnread(const RoundFailure& failure) const;
    /// Tells the player that a spin's outcome could not be read, in the popup of `RoundOptions::unreadOutcome`.
    virtual void TellOutcomeUnread();
    /// The server's last balance on the readout, for a failed round's end; while the client does not know it (an
    /// answer that could not be read), the readout stays as the round left it, until the server gives one.
    void ShowServerBalance();

    void Awake() override;
    /// Starts playing rounds, for a game that restores free spins at its init.
    void StartPlaying();
    void HoldResult(const Json& message);

    const RoundOptions options;
    const Ref<ReelView> reels;
    const Ref<WinPopup> winPopup;
    GameConfig gameConfig;
    std::optional<SpinResult> lastResult;
    FreeSpins freeSpins;
    /// A bonus of the game's own is open: the readouts hold the balance where `BalanceWait::Features` says.
    bool isInBonus = false;
    /// A pause of the game's own in which a running autoplay's stop shows but cannot be pressed, as through a big win;
    /// it lasts until the game clears it or the round ends.
    bool holdsAutoPlayStop = false;

private:
    friend class Wallet;
    friend class BigWins;
    friend class Runs;
    friend class Turns;
    friend class Buttons;
    friend class SessionLink;

    Routine Play();

    Matrix restingMatrix;
    RoutineHandle playing;
    /// The reels of a round cut short, landing back where they stood; no round starts until they rest.
    RoutineHandle settling;
    /// When the result's win lines had played, or it landed without any.
    double winsShownAt = 0;
    bool stopRequested = false;
    /// Autoplay was stopped and its last round is still in flight.
    bool isWindingDown = false;
    /// A feature, or the way into or out of free spins, is due or under way.
    bool isPresenting = false;
    /// A free spin's count from its answer, for the counter once the reels have landed.
    bool countsAtLanding = false;
    bool isConcluding = false;
    bool hasFailed = false;
    /// A free spin failed while the server keeps the series open: the player's press plays it again.
    bool isFreeSpinHalted = false;
};

} // namespace Kit::Slot
