#pragma once

#include "Board.h"
#include "Messages.h"
#include "kit/chips/ChipSelector.h"

namespace Platform::Games::OT_SOVIK {

/// The stakes on the table. The history of chips placed is the only record of them: stacks, placements and the total
/// are all read from it, so they cannot disagree.
class BetManager : public Object {
public:
    BetManager(Node& chipRoot, ChipSelector& chipSelector) : chipRoot(chipRoot), chipSelector(chipSelector) {}

    void PlaceBet(const BetDefinition& bet);
    /// Takes the top drawn chip off the bet that was added to last.
    void UndoLastBet();
    void DoubleBet();
    void ClearAllBets();
    void Rebet();
    /// Clears the table and keeps its bets for `Rebet`.
    void OnRoundComplete();

    double Total() const;
    std::vector<BetPlacement> Placements() const;

    /// Of the total stake.
    int maximum = 0;
    Event<> onChipPlaced, onOverLimit, onChanged;

private:
    struct BetAction {
        const BetDefinition* bet;
        double chipValue;
    };

    double AmountOn(const BetDefinition& bet) const;
    /// The one added to last comes last.
    std::vector<const BetDefinition*> StakedBets() const;
    void RebuildChipStack(const BetDefinition& bet);
    void RebuildAll();

    Ref<Node> chipRoot;
    Ref<ChipSelector> chipSelector;
    std::vector<BetAction> betHistory, lastRoundBets;
    std::map<const BetDefinition*, Ref<Node>> placedChips;
};

} // namespace Platform::Games::OT_SOVIK
