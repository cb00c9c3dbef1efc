#pragma once

#include "GameConfig.h"

namespace Platform::Games::SL_TOKRA {

/// The player's running state and its bet rules. The server's balance decides; `Balance` is the client's copy, debited
/// as a spin starts and replaced by every answer.
struct GameSession {
    GameState State = GameState::Initializing;
    double Balance = 0;
    /// From a spin that the server may have played all the same until it gives a balance again: `Balance` is then no
    /// figure to show.
    bool IsBalanceInDoubt = false;
    /// The base bet, without the ante.
    float BetAmount = 0;
    int BetIndex = 0;
    std::vector<float> AvailableBets;
    float AnteBetMultiplier = 0;
    float BuyFeatureCostMultiplier = 0;
    /// Kept for reference: the server caps the amounts that it sends.
    float MaxWinMultiplier = 0;
    Payouts Payouts;
    bool IsAnteBetActive = false;
    bool IsInFreeSpins = false;
    int RemainingFreeSpins = 0;
    int TotalFreeSpinsAwarded = 10;
    double AccumulatedFreeSpinsWin = 0;
    bool IsAutoplaying = false;
    int RemainingAutoplaySpins = 0;

    bool IsIdle() const { return State == GameState::Idle; }
    bool IsRoundStoppable() const {
        return State == GameState::Spinning || State == GameState::DroppingInitial || State == GameState::TumblingDown;
    }
    bool HasBets() const { return !AvailableBets.empty(); }
    float MinBet() const { return AvailableBets.front(); }
    float MaxBet() const { return AvailableBets.back(); }
    /// In single precision, as the ante's cost is formed everywhere.
    double EffectiveBet() const { return IsAnteBetActive ? double(BetAmount * AnteBetMultiplier) : BetAmount; }
    double BuyFeatureCost() const { return double(BetAmount * BuyFeatureCostMultiplier); }

    /// A bonus buy wins over the ante.
    double GetSpinCost(double bet, bool isAnteBet, bool isBonusBuy) const;
    void SelectBetIndex(int index);
    bool StepBet(int delta);
    void SelectMaxBet() { SelectBetIndex(int(AvailableBets.size()) - 1); }
    /// Keeps the bet as given, and points `BetIndex` at the nearest bet of the list (the first on a tie).
    void SelectCustomBet(double bet);
};

} // namespace Platform::Games::SL_TOKRA
