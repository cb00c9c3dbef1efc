#pragma once

#include "kit/row_slot/UIManager.h"

namespace Kit::Row {

/// The machine's geometry. A reel's loop travels `IconSizeFactor` × 15 − 280 in 0.5 s; its stop moves the strip from
/// 0 to −`stopTarget` in 0.3 s, where the stop image stands.
struct ReelOptions {
    int IconSizeFactor = 240;
    int MidIconSizeFactor = 160;
    float pitch = 332;
    float stopTarget = 1328;
    float cycleSeconds = 0.5f;
    float stopSeconds = 0.3f;
    Vec2 window{250, 520};
    float symbolSize = 236;
    std::vector<float> columns = {-420, -140, 140};
    /// The sprite of a blank stop, and the symbols that stand around it.
    int blankSprite = 12;
    int firstPartial = 1, lastPartial = 5;
    /// From the line to the partial symbols around a blank.
    float partialOffset = 250;
};

struct SpinOptions {
    /// Between the simple win popup (or the jackpot popup) and the count.
    double popupWait = 2;
    /// A "balance:sync" below the bet opens the low-balance popup.
    bool checksBalanceOnSync = true;
    /// Between a result's win presentation and the first offer of its bonus.
    double bonusStartWait = 2;
    /// Every init shows its balance and bets; otherwise only the first of each link does, and a later one is only
    /// kept.
    bool updatesOnEveryInit = false;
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

/// One reel: a strip in a window, the stop image on it with a partial symbol above and below, the sheen while it
/// moves and the veil that a win lifts.
struct Reel {
    Ref<Node> window, strip, silver;
    std::vector<Ref<Image>> cells;
    Ref<Image> stop;
    std::array<Ref<Image>, 2> extras;
    Ref<ImageAnimation> stopAnim, border;
    Tween tween;
};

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
    void UpdateUI(double balance);
    void UpdateBalanceDisplay(double newBalance);
    void CallCloseSocket() { session->CloseSocket(); }
    /// Sends the bonus decision, "ACCEPT" or "REJECT".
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

    void InitializeTweening(int index);
    Routine StopTweening(int index);
    void PopulateNormalSpin();
    void ResetAllAnims();
    void KillAllTweens();
    /// The reveal has ended: the buttons take one decision.
    void OfferShown();
    Routine LastBonus();
    Routine WinPresentation();
    const std::vector<double>& Bets() const { return bets; }
    void SetBets(std::vector<double> list) { bets = std::move(list); }
    void ShowBet();

    const Ref<Session> session;
    const Ref<UIManager> ui;
    const Ref<AudioController> audio;
    const ReelOptions reelOptions;
    const SpinOptions options;
    /// The latest spin result and bonus result, as they came.
    Json InitialData, ResultData, BonusData;
    SpinOutcome outcome;
    bool hasResult = false;

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void BuildReel(Node& parent, float x, int index);
    void ShowRandomStrip(Reel& reel);
    Routine AutoSpinRoutine(int remaining);
    Routine StopAutoSpinRoutine();
    Routine SpinOrFail();

    std::vector<double> bets;
    bool initOfLink = false;
    bool awaitingBonusResult = false;
    RoutineHandle tweenroutine, AutoSpinRoutineHandle, lastBonus, bonusEnd;
    Tween stretchTween;
};

} // namespace Kit::Row
