#pragma once

#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/SlotOptions.h"

namespace Kit::LineSlot {

/// What a line slot shows outside a round: the init that sets it up, the bets it offers and the bar's readouts, the
/// balance and the win. The first of the layers of `SlotBehaviour`; a game derives from that and replaces the steps
/// that differ here as it does those of the others.
class SlotBets : public Component, protected Cabinet {
public:
    SlotBets(const Cabinet& cabinet, SlotOptions options);

    virtual void ChangeBet(bool IncDec);
    virtual void MaxBet();
    /// The turbo button's press: a click, and turbo switched.
    virtual void TurboToggle();
    /// Takes a balance that the server gave outside a round, and checks it against the bet; it ends the stake's
    /// count-down.
    void UpdateBalanceDisplay(double newBalance);

protected:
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
    /// Every init that the session hears, the first and each later one.
    void ApplyInit(const Json& message);

    // Bets

    /// After every init and bet change. It fills the paytable.
    virtual void RefreshPays();
    double LineBet() const { return initialData.gameData.bets.at(BetCounter); }
    /// For bet buttons of the game's own, one for each bet: that bet, with the texts and the paytable.
    void SelectBet(int index) { SetBet(index); }
    virtual double TotalBet() const;
    /// The line bet's text that each bet writes; by default the line bet in `SlotOptions::betFormat`.
    virtual std::string ShownLineBet() const;
    /// The total bet's text that each bet writes; by default the total bet in `SlotOptions::betFormat`.
    virtual std::string ShownTotalBet() const;
    /// `SlotOptions::Lines`, or the server's lines.
    virtual int LineCount() const;
    /// Opens the low-balance popup when the balance does not cover the bet.
    virtual void CompareBalance();
    /// The check of a balance that `UpdateBalanceDisplay` takes, the first init's among them: `CompareBalance`.
    virtual void CompareGivenBalance() { CompareBalance(); }
    /// The balance does not cover the total bet; one in doubt is the server's to judge.
    bool IsBalanceShort() const { return IsBalanceShortOf(TotalBet()); }
    /// The balance does not cover this total bet, such as one that a game keeps from an earlier bet.
    bool IsBalanceShortOf(double totalBet) const;

    // Readouts

    /// Without `format`, in `BalanceFormat` of the amount.
    void ShowBalance(double amount, const std::string& format = {});
    /// No figure, while the balance is in doubt (`Cabinet::doubt`): the server has not yet said what an answer that
    /// could not be read did to it.
    void ShowBalanceInDoubt();
    /// The balance's format where no step names one: `SlotOptions::moneyFormat`, unless the game writes each amount
    /// its own way.
    virtual std::string BalanceFormat(double /*amount*/) const { return options.moneyFormat; }
    /// Counts the shown balance to an amount over so long, as the stake's count-down does.
    void CountBalanceTo(double amount, float seconds);
    void ShowWin(double amount, const std::string& format = {});
    /// The win of 0 that a round shows as it starts.
    void ClearRoundWin();
    /// The pulse of the win text.
    void WinningsAnim(bool IsStart);
    /// The scale that the win's pulse reaches: `winPulseScale`, or less for an amount that would outgrow its plate.
    float WinPulsePeak() const;

    SlotOptions options;
    InitData initialData;
    int BetCounter = 0;
    /// The last balance taken from the server.
    double currentBalance = 0;
    bool IsTurboOn = false;

private:
    friend class SlotAwards;
    friend class SlotLines;
    friend class SlotRound;
    friend class SlotRuns;
    friend class SlotBehaviour;

    void SetBet(int index, bool refreshesPays = true);

    bool SetInit = false;
    /// The total bet that the bar was last set to show.
    std::optional<double> shownStake;
    double shownBalance = 0;
    Tween BalanceTween, WinTween;
};

} // namespace Kit::LineSlot
