#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Slot {

class GameManager;

/// The bet and the shown balance of a slot client's round: the stake of a spin, what the start of a spin took off the
/// balance until its answer, what a result holds back for a feature to pay, and the count of the balance as a result
/// is presented. The stake itself is the round's step `GetTotalPay`, and what the readout shows its `DisplayBalance`.
class Wallet {
public:
    explicit Wallet(GameManager& round) : round(round) {}

    int BetIndex() const { return currentBetIndex; }
    /// 1 before the init.
    double BetAmount() const;
    /// A step of the bet, up or down, wrapping round the list; `heard` off leaves its sound to the caller, which gives
    /// the press one of its own. Ignored while the bet buttons are off.
    void IncreaseBet(bool heard = true) { StepBet(1, heard); }
    void DecreaseBet(bool heard = true) { StepBet(-1, heard); }
    void SetBetIndex(int index);
    double Balance() const { return balance; }
    void SetBalance(double amount);
    /// The balance pays the stake of one spin.
    bool CanPayStake() const;
    /// What of the held result's `heldBack` the shown balance still lacks: nothing once a balance pushed, or an init,
    /// since the result holds it.
    double HeldBack() const { return heldBack; }
    /// Adds `cash` that a feature held back to the balance, as far as it is still held back.
    void PayHeldBack(double cash);
    /// Takes `amount` as the balance, with nothing held back any more, and counts the readout to it from what it shows
    /// over the round's `balanceCountDuration`: for a feature that comes before its result's readouts.
    void CountFullBalance(double amount);
    /// Counts the shown balance to the result's over `seconds` from where the landing found it, or shows it at once
    /// for 0: for a celebration that counts the balance along with its win. The round counts it no more, and a count
    /// that the round began first runs on.
    void CountBalanceWithCelebration(float seconds);

private:
    friend class GameManager;
    friend class Buttons;
    friend class SessionLink;
    friend class Runs;

    void StepBet(int step, bool heard);
    /// Tells the player when the balance does not pay the stake.
    bool CoverStake();
    /// An init's balance, which holds all that the server took and owes.
    void TakeInit(double amount);
    void CountBalance(double from, float seconds);

    GameManager& round;
    int currentBetIndex = 0;
    double balance = 0;
    /// What the shown balance lacks of the server's last while a result is awaited.
    double stakeTaken = 0;
    double heldBack = 0;
    Tween balanceCount;
    /// What the balance showed as the result's presentation began, and whether it has counted on from there.
    double balanceAtLanding = 0;
    /// What the start of the spin under way showed once it took the stake; none for a free spin.
    std::optional<double> balanceAfterStake;
    bool isBalanceCounting = false;
};

} // namespace Kit::Slot
