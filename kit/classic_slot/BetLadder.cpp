// The bet ladder wraps at both ends, and the highest bet has a sound of its own.

#include "kit/classic_slot/BetLadder.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"

namespace Kit::Classic {

// 0.07 on 40 lines is a shade over 2.8 in binary: the stake is the decimal, which a balance of 2.80 pays.
double BetLadder::GetTotalPay() const {
    return RoundHalfAway(currentBetAmount * (lines >= 1 ? lines : round.options.fallbackLines), 6);
}

double BetLadder::CardBet() const {
    if (currentBetAmount > 0) return currentBetAmount;
    return currentBetIndex < int(availableBets.size()) ? availableBets[currentBetIndex] : currentBetIndex + 1;
}

void BetLadder::SetLadder(std::vector<double> bets, int lineCount) {
    availableBets = std::move(bets);
    lines = lineCount;
    currentBetIndex = 0;
    currentBetAmount = availableBets.empty() ? 0 : availableBets.front();
}

void BetLadder::StepBet(int step) {
    // Free games play at the bet that won them.
    if (!round.IsOpenForChoices() || availableBets.empty()) return;
    const int count = int(availableBets.size());
    const int index = ((currentBetIndex + step) % count + count) % count;
    round.audio->Play(index == count - 1 ? "max-bet" : "bet");
    SetBetIndex(index);
}

void BetLadder::SetBetIndex(int index) {
    currentBetIndex = index;
    currentBetAmount = availableBets.at(index);
    round.ui->UpdateBetDisplay();
    round.card->RefreshCard();
    round.OnBetChanged();
}

} // namespace Kit::Classic
