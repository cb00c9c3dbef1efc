#pragma once

#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/SlotBets.h"
#include "kit/line_slot/SlotOptions.h"

namespace Kit::LineSlot {

/// What a line slot keeps and shows outside a round: the init that set it up, the bet and the balance, and the bar's
/// readouts of the balance and the win. The first of the layers of `SlotBehaviour`; it holds the steps of the init,
/// the bets and the balance's check (`bets`), which a game whose steps differ gives a part of its own.
class SlotReadouts : public Component, protected Cabinet {
public:
    SlotReadouts(const Cabinet& cabinet, SlotOptions options);

    /// Takes a balance that the server gave outside a round, and checks it against the bet; it ends the stake's
    /// count-down.
    void UpdateBalanceDisplay(double newBalance);

protected:
    // Set-up

    /// Whether a later init, just read, leaves a bet that is no longer offered or now stakes otherwise than the bar
    /// shows, which `SlotBets::TakeLaterInit` then sets again.
    bool LaterInitSetsBet() const;
    /// Once the first init has set the game up; still false while `ReadFeatures` reads that first one.
    bool IsSetUp() const { return SetInit; }
    /// What the first init does once it has been read: the first bet, the texts and the balance.
    void SetInitialUI();
    /// Every init that the session hears, the first and each later one.
    void ApplyInit(const Json& message);
    /// A later init's pay lines, as `SlotOptions::laterInitLines` takes them.
    void TakeLaterLines() const;

    // Bets

    double LineBet() const { return initialData.gameData.bets.at(BetCounter); }
    /// The bet chosen is one that the init offers (`SlotOptions::initWithoutBets` may leave none).
    bool HasBet() const { return BetCounter >= 0 && BetCounter < std::ssize(initialData.gameData.bets); }
    /// For bet buttons of the game's own, one for each bet: that bet, with the texts and the paytable.
    void SelectBet(int index) { SetBet(index); }
    /// The stake of a spin, as the bets tell it (`SlotBets::TotalBet`).
    double TotalBet() const { return bets->TotalBet(); }
    /// The lines played, as the bets tell them (`SlotBets::LineCount`).
    int LineCount() const { return bets->LineCount(); }
    /// The balance does not cover the total bet; one in doubt is the server's to judge.
    bool IsBalanceShort() const { return IsBalanceShortOf(bets->CheckedTotalBet()); }
    /// The balance does not cover this total bet, such as one that a game keeps from an earlier bet.
    bool IsBalanceShortOf(double totalBet) const;

    // Readouts

    /// Without `format`, in `BalanceFormat` of the amount.
    void ShowBalance(double amount, const std::string& format = {});
    /// No figure, while the balance is in doubt (`Cabinet::doubt`): the server has not yet said what an answer that
    /// could not be read did to it.
    void ShowBalanceInDoubt();
    /// Counts the shown balance to an amount over so long, as the stake's count-down does.
    void CountBalanceTo(double amount, float seconds);
    void ShowWin(double amount, const std::string& format = {});
    /// The win of 0 that a round shows as it starts.
    void ClearRoundWin();
    /// The pulse of the win text.
    void WinningsAnim(bool IsStart);

    SlotOptions options;
    InitData initialData;
    int BetCounter = 0;
    /// The last balance taken from the server.
    double currentBalance = 0;
    /// A result said nothing of the balance: until the server gives one, no stake is counted off it and no bet is
    /// weighed against it.
    bool balanceLeftOut = false;
    bool IsTurboOn = false;
    /// The steps of the init, the bets and the balance's check; a game whose steps differ sets its own here as it is
    /// made.
    std::unique_ptr<SlotBets> bets;

private:
    friend class SlotAwards;
    friend class SlotBets;
    friend class SlotLines;
    friend class SlotReels;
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
