#pragma once

#include "kit/slot_manager/AutoSpins.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/slot_manager/WinLines.h"

namespace Kit::Managed {

enum class SpinSpeed { Normal, Turbo, QuickSpin };

/// How a feature put a figure on the balance: counted there, or written at once.
enum class Shown { Counted, Written };

/// The pace of a round where a game differs from the template.
struct RoundOptions {
    /// Between the starts of two reels. With one, the request leaves once the last reel has started.
    float reelStartGap = 0;
    /// Before the low-balance popup of a refused spin.
    float refusalWait = 0.2f;
    /// Each of the waits, one for each reel, that the reels turn on after the result unless a stop is asked.
    float resultWait = 0.2f;
    /// The ids of the messages that answer a spin.
    std::vector<std::string> resultIds = {"ResultData", "BonusResultData"};
    /// How many `resultWait`s the reels turn on after the result, and in turbo; -1 is one for each reel.
    int resultWaits = -1;
    int turboResultWaits = 0;
    /// After a stake is shown, before the reels start.
    float stakeWait = 0;
    /// The pause between two auto spins; without one, by the spin speed.
    std::optional<float> autoSpinDelay = {};
    /// Played once every reel has started, and as each reel stops; an empty one plays nothing.
    std::string spinCue = "reelSpinning";
    std::string reelStopCue = "reelStop";
    /// A staked round leaves the figure that its stake, the count of a win onto it, or a feature (`LeaveShown`) put
    /// on the balance, and the server's balance shows with the next figure (a pushed balance, the next stake);
    /// otherwise the round ends on the server's.
    bool leavesStakeShown = false;
};

/// Plays the rounds, one at a time or automatically (`autoSpins`). A game reads its own payload in `ReadPayload` and
/// fills in the hooks, which are listed in the order in which a round meets them. An answer that cannot be read counts
/// as one that reports nothing: the reels stop and the round ends as usual.
class SlotManager : public Component {
public:
    static constexpr int endless = AutoSpins::endless;

    /// Ignored while a round runs.
    void StartSlots();
    /// Only while the reels turn.
    void RequestInstantStop();
    void SetSpinSpeed(SpinSpeed speed) { currentSpinSpeed = speed; }

    SpinSpeed Speed() const { return currentSpinSpeed; }
    bool IsTurboOn() const { return currentSpinSpeed != SpinSpeed::Normal; }
    bool IsIdle() const { return !isSpinning && !autoSpins.IsAutoSpin(); }
    /// The reels turn, or are about to.
    bool AreReelsDue() const { return isSpinning ? !haveReelsSettled : autoSpins.IsAutoSpin(); }
    bool IsStopRequested() const { return stopSpinToggle || (isSpinning && !isTweening); }
    /// A round runs, from its stake to the end of its wins.
    bool IsSpinning() const { return isSpinning; }
    /// A feature's start button has come up (`SpinControls::ShowStartButton`).
    void OnRoundWaitsForStart();
    /// Whether a balance from the server that is short of the total bet opens the low-balance popup; by default it
    /// always does.
    virtual bool WarnsOfShortBalance() const { return true; }
    /// After a balance pushed by the server shows (and, where it is short, the low-balance popup opened). By default
    /// nothing.
    virtual void OnBalanceSynced() {}
    /// Whether the win readout shows the amount under its caption, or wishes good luck in its place; by default for a
    /// win above 0.
    virtual bool ShowsWinCaption(double amount) const { return amount > 0; }
    /// After a bet button has stepped the bet and its total shows; a bet chosen otherwise (`UIManager::SelectBet`)
    /// passes it by. By default nothing.
    virtual void OnBetStepped() {}

    /// While it is set no stake is taken, and wins are not counted into the balance shown.
    bool isInFreeSpins = false;
    AutoSpins autoSpins{*this};

protected:
    SlotManager(const Client& client, Reels& reels, WinLines& winLines, RoundOptions round = {});

    /// With the whole init message, after the interface has taken it.
    virtual void OnInit(const Json&) {}
    /// An init after the first; by default it is taken as the first was, with the bets and the paytable anew.
    virtual void TakeLaterInit(const Json& message) { TakeInit(message); }
    /// The interface takes the init, then `OnInit`; a game that enters by itself reports it, or lifts the raycast
    /// blocker at a later init.
    void TakeInit(const Json& message);
    /// A balance that the server pushed: during a round the round ends on it.
    void NotePushedBalance(double balance);
    /// As a round begins, before its stake.
    virtual void OnRoundStart() {}
    /// The symbols of a result, which the template reads from its "matrix".
    virtual SymbolGrid ReadGrid(const Json& message);
    /// Keeps what the game needs of a result's "payload", and gives the rest. It may throw a `RoundFailure`, and is
    /// then called again with an empty object.
    virtual Wins ReadPayload(const Json& payload) = 0;
    /// The reels' start and the spin's request, in their order: by default the reels start (`StartReels`) and the
    /// request leaves after the last (`SendSpin`).
    virtual Routine StartSpin();
    /// The wait after a reel's start, from the one after the reel before (`reelStartGap` for the first reel).
    virtual float NextStartGap(float gap, bool /*isTurbo*/) const { return gap; }
    /// The request is about to leave; by default the reels turn already.
    virtual Routine BeforeRequest() { co_return; }
    /// The payload of a spin's request.
    virtual Json SpinPayload() const;
    /// The result is on the strips, which still turn.
    virtual void OnResultLaid() {}
    virtual Routine BeforeReelStop(int) { co_return; }
    /// The reel has come to rest, before its sound.
    virtual Routine AfterReelStop(int) { co_return; }
    virtual void OnReelStopped(int) {}
    /// Between the reels and the wins.
    virtual Routine PlayFeatures() { co_return; }
    virtual Routine PresentWins();
    /// After a paid round, before the controls come back.
    virtual Routine AfterRound() { co_return; }
    /// Tells of a spin that the balance refused; the round ends with it. By default the low-balance popup opens after
    /// `RoundOptions::refusalWait`.
    virtual Routine TellRefusal();

    /// From the reels' start to the end of the wins, without a stake: all of a free spin. Behind the disconnection
    /// popup a free spin does not start, nor ask for its result (`StandWhileLost`).
    Routine PlaySpin();
    /// Behind the disconnection popup a run of free spins stands where it is, until the player leaves: for a run that
    /// counts a spin off before it plays it, so that no spin is counted off that will not be played.
    Routine StandWhileLost();
    /// The reels start, one after another by `NextStartGap` when there is a `reelStartGap`, with their sound.
    Routine StartReels();
    /// `BeforeRequest`, then the request of the spin, until its result is in.
    Routine SendSpin();
    /// Sends a request and waits, without a limit, for the result that becomes `outcome`.
    Routine RequestOutcome(std::string type, Json payload);
    /// Counts the win display up to `winDisplay` and highlights the wins, with every `alsoAnimated` symbol.
    Routine ShowWinLineAnimation(double winDisplay, std::optional<int> alsoAnimated = {});
    /// Counts with the server's balance from here on. It is shown only after a result that was incomplete, or in a
    /// round that a balance was pushed in.
    void TakeServerBalance();
    /// A figure that a feature of the round put on the balance, counted there (the total of free games onto the
    /// balance before them) or written at once (a trigger's win, as its free games wait), which a round with
    /// `RoundOptions::leavesStakeShown` leaves standing as it does its own: its stake's figure, and the count of its
    /// result's win onto it. A later figure shown the same way takes the earlier one's place.
    void LeaveShown(double figure, Shown how);
    /// An award that a feature counts onto the stake's figure before the result's win counts on from it: the round's
    /// own count is then onto the stake's figure, the result's awards and its win.
    void CountOntoStake(double award) { standing.ontoStake += award; }

    /// In turbo, a pause between one reel's stop and the next; with 0 (the default) they stop a frame apart.
    float turboStopGap = 0;

    Client client;
    RoundOptions round;
    Ref<Reels> reels;
    Ref<WinLines> winLines;
    Outcome outcome;

private:
    friend class AutoSpins;

    Routine TweenRoutine();
    Routine RefuseSpin();
    Routine StopReels();
    void ApplyInit(const Json& message);
    void ReadOutcome(const Json& message);
    void EndFailedRound();
    /// An answer that could not be read: auto spin stops, the balance shows no figure until the server
    /// gives one, and the player is told.
    void TellUnreadRound();
    /// A link lost for good before the round's answer came, or while the round waits for a start that the
    /// disconnection popup keeps from the player: the readout shows the balance that the server holds.
    void OnLinkLost();
    void ShowLostRoundBalance();

    SpinSpeed currentSpinSpeed = SpinSpeed::Normal;
    bool isSpinning = false;
    bool isTweening = false;
    bool haveReelsSettled = true;
    bool stopSpinToggle = false;
    bool hasTakenInit = false;
    /// From a result's arrival to `TakeServerBalance`, and whether a "balance:sync" came meanwhile: messages come in
    /// order, so the push is the newer figure, and the round ends on it in place of the result's.
    bool isOutcomeHeld = false, isBalancePushed = false;
    /// A "balance:sync" came in the round, before its result or after: one before it is older than the result's
    /// balance, which the round then ends on.
    bool isPushedInRound = false;
    /// What the round may leave standing, beside its stake's figure.
    struct Standing {
        /// The awards counted onto the stake's figure with the win of the result last read.
        double ontoStake = 0;
        std::optional<double> counted, written;
    } standing;
};

} // namespace Kit::Managed
