#pragma once

#include "kit/classic_slot/Outcome.h"

namespace Kit::Classic {

class GameManager;

/// The bet ladder of a classic round, which wraps at both ends, and the stake: the bet times the init's lines.
class BetLadder {
public:
    explicit BetLadder(GameManager& round) : round(round) {}

    /// A step up or down, while the round is open for choices; the highest bet has a sound of its own.
    void IncreaseBet() { StepBet(1); }
    void DecreaseBet() { StepBet(-1); }
    double BetAmount() const { return currentBetAmount; }
    int BetIndex() const { return currentBetIndex; }
    const std::vector<double>& Bets() const { return availableBets; }
    /// The bet times the lines: what a spin costs.
    double GetTotalPay() const;
    /// What a symbol's card pays at: the bet, else the ladder's bet at the chosen place, else that place from 1.
    double CardBet() const;
    /// An init's ladder and lines, at its first bet.
    void SetLadder(std::vector<double> bets, int lineCount);

private:
    void StepBet(int step);
    void SetBetIndex(int index);

    GameManager& round;
    std::vector<double> availableBets;
    int lines = 0;
    int currentBetIndex = 0;
    double currentBetAmount = 0;
};

} // namespace Kit::Classic
