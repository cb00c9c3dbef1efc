#pragma once

#include "kit/line_slot/SlotReels.h"
#include "kit/line_slot/SlotRuns.h"
#include "kit/line_slot/SlotWins.h"

namespace Kit::LineSlot {

/// One round, from the press to the moment the controls come back, as a routine of steps, and the lock of the
/// controls around it. A layer of `SlotBehaviour`; it holds the reels' steps of a round (`reelSteps`), which it awaits,
/// and the runs of rounds (`runs`), which its rounds stop and start.
class SlotRound : public SlotWins {
public:
    using SlotWins::SlotWins;

    /// Ignored while a round runs.
    void StartSlots();
    /// Auto spin and free-spin runs.
    SlotRuns& Runs() const { return *runs; }

    bool IsSpinning() const { return isSpinning; }
    bool IsAutoSpin() const { return isAutoSpin; }
    /// From the award to the end of the run.
    bool IsFreeSpin() const { return isFreeSpin; }

protected:
    // The round, step by step. An exception from any step ends it as a failed round.

    /// The sound of a press that starts a round; the default is the spin button's.
    virtual void PlaySpinPress() {
        if (options.spinSoundOnPressOnly && (isAutoSpin || isFreeSpin)) return;
        if (options.silentInAutoSpin && isAutoSpin) return;
        if (options.spinPressClicks) audio->PlayButtonAudio();
        audio->PlaySpinButtonAudio();
    }
    /// The win of 0 that a press shows by `SlotOptions::winAtPress`, once the win lines are cleared and before the
    /// balance is checked.
    void ClearWinAtPress();
    /// While true, a press that would start a round only sounds as it does, and auto spin tries again after its
    /// pause; by default rounds are never held back.
    virtual bool HoldsRounds() const { return false; }
    virtual Routine Round();
    virtual void Debit();
    /// What the count-down of `Debit` takes from the balance.
    virtual double Stake() const { return TotalBet(); }
    virtual Json SpinRequest() const;
    /// A request's payload, with the game's keys.
    Json Payload(const SentDeta& payload) const { return WriteSentDeta(payload, options.sentDetaKeys); }
    /// The stake that has left the shown balance for a spin whose result has not come yet; 0 otherwise.
    double StakeOut() const { return stakeOut; }
    /// Sends a request and makes its answer the held `result`.
    Routine RequestResult(std::string type, Json payload, RequestOptions how = {.ids = {"ResultData"}});
    virtual SpinResult ReadResult(const Json& message);
    /// Within `ReadResult`, the result's "freeSpin", which it must carry. A slot whose results carry no free spins
    /// reads none, whatever the key holds.
    virtual FreeSpins ReadFreeSpins(const Json& message) const { return Required<FreeSpins>(message, "freeSpin"); }
    /// All that follows the stop.
    virtual Routine Tail();
    /// From here on the server's balance is shown and used; and the round's win, unless the game counts it itself.
    void Settle(bool showsWin = true);
    /// Plays the bonus game, if the result names a slice for it.
    Routine ShowBonus();
    virtual Routine PlayBonus() { co_return; }
    /// Between a round and the next of auto spin or free spins; the default is `pauseAfterWin` or `pauseAfterLoss`.
    virtual float PauseAfterRound(bool failed) const;
    /// A round whose answer never came or could not be used: auto spin stops, the reels land where they are and the
    /// balance is the server's, or none while an answer that could not be read leaves it in doubt.
    virtual Routine EndFailedRound();
    /// An answer, the spin's or a feature's, that could not be read: auto spin stops, and the player is told in the
    /// message popup that the round's outcome is unknown; the balance shows again once the server gives it.
    virtual void TellUnreadRound();
    /// Ends with the round that is running, at once when none is.
    Routine RoundEnd();
    /// How many spins the server has said no to (`"success": false`): it has not played them, so a run whose spin it
    /// refused plays that spin again.
    int SpinsRefused() const { return spinsRefused; }

    /// A spin refused for the balance: the low-balance check, auto spin stopped, and the spin button locked for
    /// `SlotOptions::refusalLock`. The win stays as it was.
    virtual void RefuseSpin();

    /// While a screen of the game's own takes the player's input, such as its info slides: the control group is off
    /// and stays off, and auto spin waits before its next round until the lock is lifted.
    void SetGameInputLocked(bool locked);
    bool IsGameInputLocked() const { return inputLocked; }

    /// The reels are to stop a frame apart.
    bool StopSpinToggle = false;
    /// The reels' steps of each round; a game whose reels start, hold or land otherwise sets its own here as it is
    /// made.
    std::unique_ptr<SlotReels> reelSteps;
    /// The slot's auto spin and free-spin runs; a game with runs of its own sets its own here as it is made.
    std::unique_ptr<SlotRuns> runs;

private:
    bool SettlesOnAnswer() const;
    friend class SlotReels;
    friend class SlotRuns;
    friend class SlotBehaviour;

    Routine RunRound();
    /// Gives the controls back, unless something is still running.
    void ReleaseControls();

    bool inputLocked = false;
    bool isSpinning = false;
    // The runs' own state, which a round reads and a failed round ends.
    bool isAutoSpin = false;
    bool isFreeSpin = false;
    bool WasAutoSpinOn = false;
    /// How many results the rounds have read, so that a run knows whether its spin brought one.
    int resultsRead = 0;
    int spinsRefused = 0;
    /// The win of the round's spin answer, before a feature after it changes the round's.
    double spinWin = 0;
    float SpinDelay = 0;
    double stakeOut = 0;
    /// Controls that a lost link kept off, for a late pong that gives the link back.
    bool controlsHeldByLoss = false;
    /// The running round has shown its answer's balance.
    bool roundSettled = false;
    /// The running round failed, and has no answer of its own to settle on.
    bool roundFailed = false;
    /// When the reels of the round had all started.
    double reelsStartedAt = 0;
    RoutineHandle roundRoutine;
};

} // namespace Kit::LineSlot
