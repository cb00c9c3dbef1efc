/*
 * Keeps the bet index and the balance, and passes each change on to the client's readouts. A bet
 * step goes through `SetBetIndex`, which redraws the bet, hides or refreshes the card and then
 * tells the round. The balance is either set at once or counted up to, and both ways first kill a
 * count that is still running.
 */
#include "kit/slot_client/Wallet.h"

#include "kit/slot_client/GameManager.h"

namespace Kit::Slot {

double Wallet::BetAmount() const {
    const std::vector<double>& bets = round.gameConfig.availableBets;
    return bets.empty() ? 1 : bets.at(currentBetIndex);
}

void Wallet::StepBet(int step, bool heard) {
    if (!round.buttons.CurrentControls().betsEnabled) return;
    const int count = int(round.gameConfig.availableBets.size());
    // Adding `count` keeps the remainder from going negative: with 5 bets, a step of -1 from index
    // 0 gives (0 - 1 + 5) % 5 = 4.
    const int index = (currentBetIndex + step + count) % count;
    // The last bet has its own sound, also when a step down from the first wraps onto it.
    if (heard && index == count - 1) round.client.sounds->PlayMaxBetReached();
    else if (heard) round.client.sounds->PlayBetPlusMinus();
    SetBetIndex(index);
}

void Wallet::SetBetIndex(int index) {
    currentBetIndex = index;
    round.client.ui->UpdateBetDisplay(round.GetTotalPay());
    if (round.options.betClosesCard) round.client.card->HideCard();
    else round.client.card->RefreshCard();
    round.OnBetChanged();
}

void Wallet::SetBalance(double amount) {
    // A count left running would go on writing its own amounts over this one.
    balanceCount.Kill();
    balance = amount;
    round.client.ui->UpdateBalanceDisplay(round.DisplayBalance());
}

void Wallet::TakeInit(double amount) {
    stakeTaken = heldBack = 0;
    SetBalance(amount);
}

// A balance that the client does not know is the server's to judge.
bool Wallet::CanPayStake() const {
    return round.GetTotalPay() <= balance + round.options.stakeTolerance || round.client.session->IsBalanceUnknown();
}

bool Wallet::CoverStake() {
    if (CanPayStake()) return true;
    round.client.popups->ShowInsufficientFundsError();
    round.OnStakeRefused();
    return false;
}

void Wallet::PayHeldBack(double cash) {
    // With 5 held back, cash of 8 pays 5 and negative cash pays nothing; a second call then finds
    // 0 left.
    const double paid = std::clamp(cash, 0.0, heldBack);
    heldBack -= paid;
    SetBalance(balance + paid);
}

void Wallet::CountFullBalance(double amount) {
    // Read before the fields change, as the count starts from what the player sees now.
    const double from = round.DisplayBalance();
    heldBack = 0;
    balance = amount;
    CountBalance(from, round.options.balanceCountDuration);
}

void Wallet::CountBalance(double from, float seconds) {
    const double to = round.DisplayBalance();
    balanceCount.Kill();
    round.client.ui->UpdateBalanceDisplay(from);
    // A difference below 0.0001, or no duration, leaves nothing to animate, so the end is written
    // without a tween.
    if (std::abs(to - from) < 1e-4 || seconds <= 0) return round.client.ui->UpdateBalanceDisplay(to);
    // The count is the round's, and ends with it.
    balanceCount = Tweens::Number(&round, from, to, seconds, [this](double amount) {
                       round.client.ui->UpdateBalanceDisplay(amount);
                   }).SetEase(round.options.balanceCountEase);
}

void Wallet::CountBalanceWithCelebration(float seconds) {
    // A count that the round began before the celebration runs on, unless the player skips to its end.
    if (std::exchange(isBalanceCounting, true) && seconds > 0) return;
    CountBalance(balanceAtLanding, seconds);
}

} // namespace Kit::Slot
