#pragma once

#include "kit/row_slot/ReelStrips.h"
#include "kit/row_slot/UIManager.h"

namespace Kit::Row {

struct SpinOptions {
    /// Between the simple win popup (or the jackpot popup) and the count.
    double popupWait = 2;
    /// Between a result's win presentation and the first offer of its bonus.
    double bonusStartWait = 2;
};

/// What the spin routine needs of a result; the game reads it from its own records.
struct SpinOutcome {
    std::array<int, 3> values{};
    double winAmount = 0;
    bool isJackpot = false;
    bool startsBonus = false;
    bool locked = false;
    bool hasPayload = false;
};

/// Where a stake chosen stands in a new list of stakes: its own place, else that of the highest below it, else that of
/// the least, so that a new list never raises a stake unasked. -1 for an empty list.
template <class Stake> int KeptPlace(const std::vector<Stake>& list, Stake chosen) {
    int kept = -1, least = -1;
    for (int index = 0; index < int(list.size()); index++) {
        const Stake stake = list[index];
        if (stake == chosen) return index;
        if (stake < chosen && (kept < 0 || stake > list[kept])) kept = index;
        if (least < 0 || stake < list[least]) least = index;
    }
    return kept >= 0 ? kept : least;
}

/// An amount as a plain number, to fifteen significant digits: no fixed decimals, and no binary noise of a sum of
/// amounts ("0.3", not "0.30000000000000004").
std::string Plain(double value);

/// A game's payload of a result: one that a message lacks reads as none; one that does not read throws a
/// `RoundFailure`.
template <class Payload> std::optional<Payload> PayloadOf(const Json& message) {
    const Json& payload = message["payload"];
    if (payload.IsNull()) return std::nullopt;
    return ReadMessage<Payload>(payload);
}

/// The same for what the bonus shows, where there is no round to end: one that does not read is logged, and shows as
/// empty.
template <class Payload> Payload BonusPayloadOf(const Json& message) {
    try {
        return PayloadOf<Payload>(message).value_or(Payload{});
    } catch (const RoundFailure& failure) {
        Log::Error("[Bonus] Unreadable bonus result: {}", failure.what());
        return {};
    }
}

/// Drives every spin from the press to the settled reels and hands the win, jackpot and bonus presentation to the
/// interface manager. A game derives from it: it reads its result (`ReadResult`) and fills the steps it has.
///
///     TweenRoutine: ResetForSpin, balance test, stake, reels start, request, PopulateNormalSpin, display frames,
///                   StopTweening per reel, PresentWinFrame, "win", PlayLock, win tiers, jackpot, bonus, lock respin
///     the bonus:    switchtoBonusGame → OpenBonus (first offer) → MarkOffer → OfferShown | LastBonus;
///                   Bonusover → BonusEnd
class SlotController : public Component {
public:
    SlotController(Cabinet& cabinet, UIManager& ui, ReelOptions reels = {}, SpinOptions options = {});

    void StartSpin();
    void AutoSpin(int count);
    void StopAutoSpin();
    void ChangeBet(bool IncDec);
    void MaxBet();
    /// Of every init that shows (see `UpdatesOnEveryInit`): the balance, and the first bet.
    virtual void UpdateUI(double balance);
    /// Of a "balance:sync": the balance, and by default the low-balance popup when it is below the bet.
    virtual void UpdateBalanceDisplay(double newBalance);
    void CallCloseSocket() { session->CloseSocket(); }
    /// Sends the bonus decision, "ACCEPT" or "REJECT"; one that the server refuses, or answers unreadably, leaves the
    /// offer to be decided again.
    void AccumulateBonus(const std::string& type);
    void ApplyFocusState(bool focus);
    void switchtoBonusGame(bool isBonus);
    void Bonusover();
    /// Squashes the bonus title.
    void StretchText(const std::string& value);

    bool IsSpinning = false, IsAutoSpin = false, IsTurboOn = false, StopSpinToggle = false;
    bool isThirdRowLocked = false, isBonusdone = false;
    double CurrentBet = 0;
    int BetCounter = 0, SlotNumber = 0, DenomCounter = 0;
    int count = 1;
    int tweenHeight = 0, MidtweenHeight = 0;
    std::vector<Reel> reels;
    /// A second set of reels in the same places, which a game builds with `MakeReel`; the bet window shows and hides
    /// it with the first.
    std::vector<Reel> RedReels;
    Ref<ImageAnimation> FullSlotAnim, Redline, Redline2;
    std::vector<Sprite> Slot_Sprites;

protected:
    // What a game gives

    /// Of "ResultData"; throws a `RoundFailure` when it cannot be used.
    virtual SpinOutcome ReadResult(const Json& message) = 0;
    /// After the init and each bet step: the jackpot values (and prizes) times `CurrentBet`.
    virtual void ShowJackpotValues() = 0;
    /// Marks the offer on show, from the bonus result (`isBonus`) or the spin's result, and ends by `OfferShown` or
    /// `LastBonus`.
    virtual void MarkOffer(bool isBonus) = 0;
    virtual Routine BonusEnd() = 0;

    // What a game may change

    virtual std::vector<std::string> BetTexts() const;
    /// Whether every init shows its balance and bets; otherwise only the first of each link does, and a later one is
    /// only kept: its bets are those of the next spin and bet step, and the bar keeps the stake chosen where they offer
    /// it.
    virtual bool UpdatesOnEveryInit() const { return false; }
    /// After every init that shows, once its balance is shown: what else a game takes from it.
    virtual void ReadInit(const Json& /*init*/) {}
    /// At a spin's start, before the balance test.
    virtual void ResetForSpin() {}
    /// After the last reel stops, for a win.
    virtual Routine PresentWinFrame() { co_return; }
    virtual void PlayLock() { ui->PlayLockedAnimation(false); }
    virtual void PopulateAnimationSprites(int reel, int value);
    virtual void StartNormalAnimation();
    virtual void StartborderAnimation();
    /// The first offer: the frame goes to the bonus view and the count starts.
    virtual void OpenBonus();
    virtual Routine TweenRoutine();

    // The steps

    /// After a round that a result that could not be used has ended.
    virtual void AfterFailedRound() {}
    /// A spin or a decision whose answer could not be read: the balance shows no figure until the server gives one,
    /// and the player is told in the message popup.
    void TellUnreadRound();

    /// The three values of the first row of a result's "matrix", each a symbol with a picture; throws a
    /// `RoundFailure` otherwise.
    std::array<int, 3> ReadRow(const Json& message) const;
    /// The row and what a payload with "winAmount", "isJackpot" and "isBonusFeatureActive" says of the spin, the
    /// payload kept in `payload`; the lock is the game's to read.
    template <class Payload> SpinOutcome ReadSpin(const Json& message, Payload& payload) const {
        SpinOutcome read{.values = ReadRow(message)};
        const std::optional<Payload> given = PayloadOf<Payload>(message);
        payload = given.value_or(Payload{});
        read.hasPayload = given.has_value();
        read.winAmount = payload.winAmount;
        read.isJackpot = payload.isJackpot;
        read.startsBonus = payload.isBonusFeatureActive;
        return read;
    }
    void InitializeTweening(int index);
    Routine StopTweening(int index);
    void PopulateNormalSpin();
    void ResetAllAnims();
    void KillAllTweens();
    /// The reveal has ended: the buttons take one decision.
    void OfferShown();
    Routine LastBonus();
    Routine WinPresentation();
    /// After a later init's bets: the place of the stake chosen in them, or of the highest below it, or of the least.
    void KeepChosenBet();
    void ShowBet();

    const Ref<Session> session;
    const Ref<UIManager> ui;
    const Ref<AudioController> audio;
    const ReelOptions reelOptions;
    /// How the reels of `reelOptions` are made and filled, for a game's second set too.
    const ReelStrips strips{reelOptions, tweenHeight};
    const SpinOptions options;
    /// The latest spin result and bonus result, as they came.
    Json InitialData, ResultData, BonusData;
    SpinOutcome outcome;
    bool hasResult = false;

    /// Before a round's request: behind the disconnection popup the round waits there, with nothing sent.
    Routine HoldIfLost();

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void BuildReel(Node& parent, float x, int index);
    Routine AutoSpinRoutine(int remaining);
    Routine StopAutoSpinRoutine();
    Routine SpinOrFail();
    Routine Decide(std::string type);

    std::vector<double> bets;
    bool initOfLink = false;
    bool awaitingBonusResult = false;
    RoutineHandle tweenroutine, AutoSpinRoutineHandle, lastBonus, bonusEnd, decision;
    Tween stretchTween;
};

} // namespace Kit::Row
