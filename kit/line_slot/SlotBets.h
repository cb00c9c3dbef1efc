#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

class SlotBehaviour;

/// The steps of what a line slot does outside a round: the init that sets it up, the bets it offers, and the check of
/// its balance against the bet. A part that the slot holds (`SlotBehaviour::bets`); the slot keeps what these steps set
/// (the init read, the bet, the balance) and shows it. A game whose init, bets or check differ derives its own from
/// it, as `BetsOf` its slot, and gives it to the slot in its constructor:
///
///     bets = std::make_unique<Bets>(*this);
class SlotBets {
public:
    explicit SlotBets(SlotBehaviour& slot) : slot(slot) {}
    virtual ~SlotBets() = default;
    SlotBets(const SlotBets&) = delete;
    SlotBets& operator=(const SlotBets&) = delete;

    // The init

    /// Takes what only this game's init has, before anything else is kept; it throws when that cannot be used.
    virtual void ReadFeatures(const Json& /*init*/) {}
    /// After the first init has set the reels, bets and balance up, for first texts of the game's own.
    virtual void ShowFirstTexts() {}
    /// An init after the first, such as that of a new hand-off: by default the pays are refreshed at the bet as it
    /// stands (`SlotOptions::handOffSetsUpAgain`, `laterInitRefreshesPays`); the balance shows the server's at the
    /// next round's end or push.
    virtual void TakeLaterInit();
    /// After every init, once it is taken: the game's own buttons, one per bet, built from the bets it offers, so
    /// that a bet tapped is the one the bar shows and the server stakes.
    virtual void OfferBets() {}

    // The bets

    /// The bet buttons' press: the next bet up or down, round at either end.
    virtual void ChangeBet(bool IncDec);
    virtual void MaxBet();
    /// The turbo button's press: a click, and turbo switched.
    virtual void TurboToggle();
    /// After every init and bet change. It fills the paytable.
    virtual void RefreshPays();
    virtual double TotalBet() const;
    /// The total bet that the balance's check and the win's tier measure against; by default `TotalBet`.
    virtual double CheckedTotalBet() const { return TotalBet(); }
    /// Each press that may start a round, free spins' too, before its balance check; a game whose press measures the
    /// stake otherwise than the bar shows it takes it here.
    virtual void TakePress() {}
    /// The line bet's text that each bet writes; by default the line bet in `SlotOptions::betFormat`.
    virtual std::string ShownLineBet() const;
    /// The total bet's text that each bet writes; by default the total bet in `SlotOptions::betFormat`.
    virtual std::string ShownTotalBet() const;
    /// `SlotOptions::Lines`, or the server's lines.
    virtual int LineCount() const;

    // The balance

    /// Opens the low-balance popup when the balance does not cover the bet.
    virtual void CompareBalance();
    /// The check of a balance that `UpdateBalanceDisplay` takes, the first init's among them: `CompareBalance`.
    virtual void CompareGivenBalance() { CompareBalance(); }
    /// The balance's format where no step names one: `SlotOptions::moneyFormat`, unless the game writes each amount
    /// its own way.
    virtual std::string BalanceFormat(double amount) const;

protected:
    SlotBehaviour& slot;
};

/// The bets of a game's own, which reach the game's slot as `slot`.
template <class Slot> class BetsOf : public SlotBets {
public:
    explicit BetsOf(Slot& slot) : SlotBets(slot), slot(slot) {}

protected:
    Slot& slot;
};

} // namespace Kit::LineSlot
