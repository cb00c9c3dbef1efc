#pragma once

#include "kit/card_gamble/CallGamble.h"
#include "kit/card_gamble/DrawGamble.h"
#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/SlotOptions.h"

namespace Kit::LineSlot {

/// Runs a line slot: its set-up and bets (SlotBehaviour.cpp), a round (Round.cpp), the wins (WinDisplay.cpp), and auto
/// and free spins (AutoSpin.cpp). A game derives from it and replaces the steps that differ; see README.md.
class SlotBehaviour : public Component, protected Cabinet {
public:
    SlotBehaviour(const Cabinet& cabinet, SlotOptions options);

    /// Ignored while a round runs.
    void StartSlots();
    virtual void AutoSpin();
    /// The round that is running is played to its end.
    virtual void StopAutoSpin();
    virtual void ChangeBet(bool IncDec);
    virtual void MaxBet();
    void TurboToggle();
    /// Takes a balance that the server gave outside a round, and checks it against the bet; it ends the stake's
    /// count-down.
    void UpdateBalanceDisplay(double newBalance);

    bool IsSpinning() const { return isSpinning; }
    bool IsAutoSpin() const { return isAutoSpin; }
    /// From the award to the end of the run.
    bool IsFreeSpin() const { return isFreeSpin; }
    /// Set up, with nothing running and the controls free.
    bool IsAtRest() const;
    /// Its own tweens, its count-ups among them, or a count on the bar's win text (`SpinWinCountUp`), have values still
    /// to write. The controls may come back before a count lands, or before an answer starts it again.
    bool IsSettling() const;
    /// The round's result triggers a bonus.
    bool IsBonusTriggered() const { return result.bonus.BonusSpinStopIndex != -1; }

protected:
    void Awake() override;
    /// `SlotOptions::winSoundOnReturn`.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // Set-up

    /// Takes what only this game's init has, before anything else is kept; it throws when that cannot be used.
    virtual void ReadFeatures(const Json& /*init*/) {}
    /// After the first init has set the reels, bets and balance up, for first texts of the game's own.
    virtual void ShowFirstTexts() {}
    /// An init after the first, such as that of a new hand-off: by default the pays are refreshed at the bet as it
    /// stands (`SlotOptions::handOffSetsUpAgain`, `laterInitRefreshesPays`); the balance shows the server's at the
    /// next round's end or push.
    virtual void TakeLaterInit();
    /// Whether a later init, just read, leaves a bet that is no longer offered or now stakes otherwise than the bar
    /// shows, which `TakeLaterInit` then sets again.
    bool LaterInitSetsBet() const;
    /// Once the first init has set the game up; still false while `ReadFeatures` reads that first one.
    bool IsSetUp() const { return SetInit; }
    /// After every init, once it is taken: the game's own buttons, one per bet, built from the bets it offers, so
    /// that a bet tapped is the one the bar shows and the server stakes.
    virtual void OfferBets() {}
    /// What the first init does once it has been read: the first bet, the texts and the balance.
    void SetInitialUI();
    /// After every init and bet change. It fills the paytable.
    virtual void RefreshPays();
    double LineBet() const { return initialData.gameData.bets.at(BetCounter); }
    /// For bet buttons of the game's own, one for each bet: that bet, with the texts and the paytable.
    void SelectBet(int index) { SetBet(index); }
    virtual double TotalBet() const;
    /// The total bet's text that each bet writes; by default the total bet in `SlotOptions::betFormat`.
    virtual std::string ShownTotalBet() const;
    /// `SlotOptions::Lines`, or the server's lines.
    virtual int LineCount() const;
    /// Opens the low-balance popup when the balance does not cover the bet.
    virtual void CompareBalance();
    /// The check of a balance that `UpdateBalanceDisplay` takes, the first init's among them: `CompareBalance`.
    virtual void CompareGivenBalance() { CompareBalance(); }
    /// The balance does not cover the total bet.
    bool IsBalanceShort() const { return IsBalanceShortOf(TotalBet()); }
    /// The balance does not cover this total bet, such as one that a game keeps from an earlier bet.
    bool IsBalanceShortOf(double totalBet) const;
    /// A spin refused for the balance stops auto spin; by default as `StopAutoSpin` does, which gives the buttons back
    /// a frame later, before the refusal's lock has passed.
    virtual void StopAutoSpinOnRefusal() { StopAutoSpin(); }
    /// Ends auto spin and puts its stop away, leaving the buttons as they are; whether it was on.
    bool EndAutoSpin();
    /// A press of the auto-stop button, once it has clicked: by default auto spin stops at once, the round under way
    /// played to its end.
    virtual void OnAutoSpinStopPressed() { StopAutoSpin(); }
    /// For an auto-stop button that, pressed while a round turns, stays where it is, unusable, until that round is
    /// over; only then does auto spin's own button take its place.
    void StopAutoSpinAfterRound();
    Routine ShowAutoSpinAfterRound();
    /// Auto spin plays another round while this holds; once it no longer does, auto spin stops after the pause that
    /// follows the last round. By default it plays on until it is stopped.
    virtual bool AutoSpinGoesOn() const { return true; }
    /// Without `format`, in `BalanceFormat` of the amount.
    void ShowBalance(double amount, const std::string& format = {});
    /// The balance's format where no step names one: `SlotOptions::moneyFormat`, unless the game writes each amount
    /// its own way.
    virtual std::string BalanceFormat(double /*amount*/) const { return options.moneyFormat; }
    void ShowWin(double amount, const std::string& format = {});

    // The round, step by step. An exception from any step ends it as a failed round.

    /// The sound of a press that starts a round; the default is the spin button's.
    virtual void PlaySpinPress() {
        if (options.spinSoundOnPressOnly && (isAutoSpin || isFreeSpin)) return;
        if (options.spinPressClicks) audio->PlayButtonAudio();
        audio->PlaySpinButtonAudio();
    }
    virtual Routine Round();
    /// Removes all that the last round left on screen.
    virtual void ClearWins();
    virtual Routine StartReels();
    /// Whether the stop button shows as the reels start: by default in a paid round without turbo or auto spin.
    virtual bool ShowsStopButton() const { return !IsTurboOn && !isFreeSpin && !isAutoSpin; }
    /// Whether this reel runs upwards in the round about to start.
    virtual bool RunsReversed(int /*reel*/) const { return false; }
    virtual void Debit();
    /// What the count-down of `Debit` takes from the balance.
    virtual double Stake() const { return TotalBet(); }
    virtual Json SpinRequest() const;
    /// A request's payload, with the game's keys.
    Json Payload(const SentDeta& payload) const { return WriteSentDeta(payload, options.sentDetaKeys); }
    /// What the card gamble asks of the slot: its auto spin; requests whose "lastWinning" is the bet index, with
    /// "betIndex" and "index" 0; the win at stake as the round's; and the texts settled without the low-balance check,
    /// since the stake is on the table.
    CardGamble::GambleHost CardGambleHost();
    /// What the call of a hidden card asks of the slot: its auto spin, and each settled draw's win shown as the
    /// round's, beside the balance that the session last heard.
    CardGamble::CallHost CallGambleHost();
    /// What the draw against the dealer asks of the slot: its auto spin, and the game's own requests and settling.
    CardGamble::DrawGambleHost DrawGambleHost(std::function<Json(std::string_view event)> payload,
                                              std::function<void(CardGamble::DrawMoment, double, double)> settle);
    /// The gamble that this slot offers after its wins, which the next spin takes away as it clears them.
    template <class Gamble> Gamble& Offering(Gamble& gamble) {
        offeredGamble = gamble;
        return gamble;
    }
    /// The double-up that the server decides alone, with no screen and nothing awaited: `HearGambleResults` (once, from
    /// `Awake`) takes every "gamble:result" whenever it comes and hands a successful one to `UpdateGambleResult`;
    /// `SendGambleOffer` offers a win.
    void HearGambleResults();
    void SendGambleOffer(double win);
    /// Shows the new win, pulsing, and the new balance, checked against the bet; during a later round, only the
    /// balance, as `ShowGambleInRound` does.
    virtual void UpdateGambleResult(double newBalance, double newWinAmount);
    /// An answer that comes while a later round or a free-spin run goes on: the win on show is that round's, and the
    /// balance is the answer's less the stake of a spin whose result is still out. False between rounds.
    bool ShowGambleInRound(double newBalance);
    /// The stake that has left the shown balance for a spin whose result has not come yet; 0 otherwise.
    double StakeOut() const { return stakeOut; }
    /// Counts the shown balance to an amount over so long, as the stake's count-down does.
    void CountBalanceTo(double amount, float seconds);
    /// Sends a request and makes its answer the held `result`.
    Routine RequestResult(std::string type, Json payload, RequestOptions how = {.ids = {"ResultData"}});
    virtual SpinResult ReadResult(const Json& message);
    /// While the reels still turn.
    virtual void PlaceResult() { reels->Show(result.matrix); }
    virtual Routine HoldReels();
    Routine StopReels();
    /// Ends when the next reel may stop.
    virtual Routine StopReel(int reel);
    /// Within `StopReel`, before a reel lands: with `landsAfterPass`, unless the stop button (or turbo's) hurried the
    /// reels as this one's stop began, the end of the pass that it is on.
    virtual Routine ReachLanding(int reel, bool hurried);
    /// Within `StopReel`, the reel's landing on its rest, at `RestOffset`.
    virtual Tween LandReel(int reel, bool /*hurried*/) { return reels->StopReel(reel, RestOffset(reel)); }
    /// Within `StopReel`, from the start of a reel's landing to the moment the next may stop: `stopGap`, one frame
    /// after the stop button (or turbo's), or, with `landsAfterPass`, the landing itself.
    virtual Routine WaitForNextStop(Tween landing);
    /// How far above its line a reel comes to rest in this round, in cells: a half shows a blank between two symbols.
    virtual float RestOffset(int /*reel*/) const { return 0; }
    /// All that follows the stop.
    virtual Routine Tail();
    /// From here on the server's balance is shown and used; and the round's win, unless the game counts it itself.
    void Settle(bool showsWin = true);
    Routine ShowJackpot();
    /// Plays the bonus game, if the result names a slice for it.
    Routine ShowBonus();
    virtual Routine PlayBonus() { co_return; }
    virtual std::optional<WinTier> WinTierOfResult() const;
    Routine CheckWinPopups();
    /// Starts the run that the result awards, in place of one that is running.
    virtual void AwardFreeSpins();
    /// The board's total once an award leaves `spins` in the run, `extra` of them new, where it stood at `total`: by
    /// default the count of the award.
    virtual int FreeSpinRunTotal(int /*total*/, int spins, int /*extra*/) const { return spins; }
    /// Tells the player of the award as its run starts, before the round that won it has ended: the free-spin popup,
    /// unless the game tells it its own way. `spins` are those left from now on.
    virtual Routine AnnounceFreeSpins(int /*spins*/, int extra, bool retriggered);
    /// For a run of a game's own: locks the controls from the award to the end of the run, stops auto spin and keeps
    /// whether it ran, so that the end of the run starts it again. Gives whether a run was already on.
    virtual bool BeginFreeSpinRun();
    virtual void EndFreeSpinRun();
    /// Auto spin was stopped for free spins, and the end of their run starts it again.
    bool ResumesAutoSpin() const { return WasAutoSpinOn; }
    /// Between a round and the next of auto spin or free spins; the default is `pauseAfterWin` or `pauseAfterLoss`.
    virtual float PauseAfterRound(bool failed) const;
    /// A round whose answer never came or could not be used: auto spin stops, the reels land where they are and the
    /// balance is the server's.
    virtual Routine EndFailedRound();
    /// Starts a round and waits for its end, then for the pause after it. Behind the disconnection popup it starts
    /// none.
    Routine SpinAndPause();
    /// Behind the disconnection popup a run stands where it is, until the player leaves: for a run that counts a spin
    /// off before it plays it, so that no spin is counted off that will not be played.
    Routine StandWhileLost();
    /// How many spins the server has said no to (`"success": false`): it has not played them, so a run whose spin it
    /// refused plays that spin again.
    int SpinsRefused() const { return spinsRefused; }
    /// Ends with the round that is running, at once when none is.
    Routine RoundEnd();
    /// The board of a free-spin run, as each spin starts: how many are left after it (with
    /// `SlotOptions::freeSpinCountedAfterPause`, with it), of how many the run has.
    virtual void ShowFreeSpinsLeft(int left, int total);
    /// The spins left in the run once a free spin has read its result: by default those the run counted down to; a
    /// game whose results name the spins left (`freeSpin.count`) goes on from there. A spin whose answer never came
    /// counts one.
    virtual int FreeSpinsLeftAfterResult(int counted) const { return counted; }
    /// The spins that the run still counts after the one that runs; none outside a run.
    int FreeSpinsLeft() const { return freeSpinsLeft; }

    // Wins

    virtual void CheckForFeaturesAnimation();
    /// Draws the winning lines and animates their cells.
    virtual void CheckPayoutLineBackend();
    /// From now on a return stops the win sound (`SlotOptions::winSoundOnReturn`), unless the guard lasts from the
    /// first spin: for the step of a game's own that shows the win lines, or one that ends the round's sound.
    void LiftWinSoundGuard();
    void AnimateWin(const Win& win);
    /// For wins whose positions are reel indices: line after line, a frame apart, each with the cells of those reels
    /// on its rows; the lines stay.
    Routine ShowWinsOnReels();
    void AnimateSymbol(int id);
    virtual void StartGameAnimation(Cell cell) { reels->At(cell).StartAnimation(); }
    /// The pulse of the win text.
    void WinningsAnim(bool IsStart);
    /// The scale that the win's pulse reaches: `winPulseScale`, or less for an amount that would outgrow its plate.
    float WinPulsePeak() const;

    SlotOptions options;
    InitData initialData;
    /// Of the round that is running, or the last.
    SpinResult result;
    int BetCounter = 0;
    /// The last balance taken from the server.
    double currentBalance = 0;
    bool IsTurboOn = false;
    /// The reels are to stop a frame apart.
    bool StopSpinToggle = false;

    /// A spin refused for the balance: the low-balance check, auto spin stopped, and the spin button locked for
    /// `SlotOptions::refusalLock`. The win stays as it was.
    virtual void RefuseSpin();
    /// The win of 0 that a round shows as it starts.
    void ClearRoundWin();

    /// While a screen of the game's own takes the player's input, such as its info slides: the control group is off
    /// and stays off, and auto spin waits before its next round until the lock is lifted.
    void SetGameInputLocked(bool locked);
    bool IsGameInputLocked() const { return inputLocked; }

private:
    void WireButtons();
    void ApplyInit(const Json& message);
    void SetBet(int index, bool refreshesPays = true);
    Routine RunRound();
    /// Gives the controls back, unless something is still running.
    void ReleaseControls();
    Routine AutoSpinSequence();
    Routine FreeSpinSequence(int extra, bool retriggered);

    bool SetInit = false;
    /// The total bet that the bar was last set to show.
    std::optional<double> shownStake;
    bool inputLocked = false;
    bool isSpinning = false;
    bool isAutoSpin = false;
    bool isFreeSpin = false;
    bool WasAutoSpinOn = false;
    /// From a round's start until its win lines have been shown (`SlotOptions::winSoundGuard`): a return to the window
    /// leaves the win sound alone.
    bool CheckSpinAudio = false;
    bool wasAway = false, wasPaused = false;
    void StopShownWinSound();
    /// A link lost for good while a stake is out, or while a round that has shown its answer waits on a feature: the
    /// readout goes to the last balance that the server gave.
    void OnLinkLost();
    /// How many results the rounds have read, so that a run knows whether its spin brought one.
    int resultsRead = 0;
    int spinsRefused = 0;
    int freeSpinsLeft = 0;
    int freeSpinsTotal = 0;
    float SpinDelay = 0;
    double shownBalance = 0;
    double stakeOut = 0;
    /// Controls that a lost link kept off, for a late pong that gives the link back.
    bool controlsHeldByLoss = false;
    /// The running round has shown its answer's balance.
    bool roundSettled = false;
    /// When the reels of the round had all started.
    double reelsStartedAt = 0;
    RoutineHandle roundRoutine, AutoSpinRoutine;
    Ref<CardGamble::OfferedGamble> offeredGamble;

protected:
    RoutineHandle FreeSpinRoutine;

private:
    Tween BalanceTween, WinTween;
};

} // namespace Kit::LineSlot
