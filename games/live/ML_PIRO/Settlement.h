#pragma once

#include "BetManager.h"

namespace Platform::Games::ML_PIRO {

/// The chips that travel: other players' bets, a cancel, and everybody's winnings. It only divides what the server
/// has paid among the winning spots. Its node is the layer in which chips fly.
class Settlement : public Component {
public:
    explicit Settlement(Table& table) : table(table) {}

    void SpawnOtherPlayerBetChip(const Bet& bet);
    void CancelFlyOutAnimation();
    void OnCashout(double winAmount);
    /// Pays those with a payout, and pops the chips of the rest.
    void SettleOtherPlayers(const std::vector<Payout>& payouts, const std::string& ownName);
    /// Ends the settlements, so that none reaches into the next round, and removes the other players' chips.
    void Reset();

private:
    using Chips = std::vector<Ref<Node>>;

    Routine CashoutWinAnimation(double winAmount, double netAmount);
    Routine PopOutChips();
    Routine OtherPlayerCashoutCoroutine(std::string username, double win, Ref<Node> target);
    /// Gives the time at which it has come to rest.
    float FlyWinChip(Node& chip, const BetButton& spot, Vec2 offset, float delay);
    void FlyHome(const Chips& chips, Node& target, float stagger, std::function<void()> onFirstArrival);
    Node& PlaceOfPlayer(const std::string& username) const;
    std::vector<double> DecomposeIntoChipValues(double amount) const;

    Table& table;
    /// By user name, then by bet option.
    std::map<std::string, std::map<std::string, Chips>> otherPlayerChips;
};

} // namespace Platform::Games::ML_PIRO
