/*
 * Works out what a spin costs and keeps the selected bet and its index in the bet list together,
 * whether the player steps, jumps or names an amount.
 */
#include "GameSession.h"

namespace Platform::Games::SL_TOKRA {

double GameSession::GetSpinCost(double bet, bool isAnteBet, bool isBonusBuy) const {
    if (isBonusBuy) return bet * BuyFeatureCostMultiplier;
    if (isAnteBet) return bet * AnteBetMultiplier;
    return bet;
}

void GameSession::SelectBetIndex(int index) {
    if (!HasBets()) return;
    BetIndex = std::clamp(index, 0, int(AvailableBets.size()) - 1);
    BetAmount = AvailableBets[std::size_t(BetIndex)];
}

bool GameSession::StepBet(int delta) {
    const int target = BetIndex + delta;
    // A step past either end changes nothing. With an empty list the upper bound is -1, so no
    // target passes.
    if (target < 0 || target > int(AvailableBets.size()) - 1) return false;
    SelectBetIndex(target);
    return true;
}

void GameSession::SelectCustomBet(double bet) {
    BetAmount = float(bet);
    if (!HasBets()) return;
    int nearest = 0;
    for (int index = 1; index < int(AvailableBets.size()); ++index)
        if (std::abs(AvailableBets[std::size_t(index)] - bet) < std::abs(AvailableBets[std::size_t(nearest)] - bet))
            nearest = index;
    BetIndex = nearest;
}

} // namespace Platform::Games::SL_TOKRA
