#pragma once

#include "TableView.h"

namespace Platform::Games::OT_ZYFO {

/// The stakes that the player places between rounds. A round never changes them: the server holds what a double or a
/// split adds.
class BJController : public Object {
public:
    BJController(TableView& view, Session& session) : view(view), session(session) {}

    /// Every init: the chips, and the balance with its check unless a hand holds them (`showsBalance` off).
    void HandleInit(const GameData& data, bool showsBalance = true);
    void BetOnButton();
    void MultiplierBetOnButton();
    void UndoBetButton();
    void ClearBet();
    bool TryDoubleBet();
    /// True, with a toast, when the balance does not cover `value` on top of the stakes.
    bool LowBalCheck(double value);
    void ShowStakes();

    int MainBet() const { return main.amount; }
    int MultiplierBet() const { return side.amount; }

private:
    struct Stake {
        Ref<BetSpot> spot;
        int amount = 0;
    };
    struct Placed {
        Stake* stake;
        int value;
        bool operator==(const Placed&) const = default;
    };

    void PlaceSelected(Stake& stake, int limit, std::string_view overLimit);
    void AddChipInstance(Stake& stake, int value);
    void AddDoubleChips(Stake& stake);
    void OptimizeCoinStack(Stake& stake);
    bool MergePair(Stake& stake, int small, int large);

    TableView& view;
    Session& session;
    std::vector<int> bets;
    int maxBetAmount = 500;
    Stake main{view.mainSpot}, side{view.sideSpot};
    /// One entry for each chip on the table.
    std::vector<Placed> betHistory;
};

} // namespace Platform::Games::OT_ZYFO
