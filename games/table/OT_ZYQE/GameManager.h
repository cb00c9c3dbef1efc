#pragma once

#include "BetManager.h"

namespace Platform::Games::OT_ZYQE {

/// Runs the rounds. Which hand draws, and every value, come from the server's answer.
class GameManager : public Component {
public:
    explicit GameManager(UIManager& ui) : ui(ui), session(ui.room->session) {}

private:
    void Awake() override;
    void InitializeUIData(const Init& init);
    void UpdateBalanceDisplay(double balance);

    void OnDeal();
    Routine DealCards();
    Routine DealHands(Payload round);
    Routine DealCard(UIManager::HandPlace place, Hand hand, std::size_t index);
    Routine CardCollectionAnim();
    void EndFailedRound();

    Ref<UIManager> ui;
    Ref<Session> session;
    Ref<BetManager> betManager;
    /// From the deal until the result shows the server's balance: the stakes are paid, and a pushed balance may
    /// already hold the round's win.
    HeldBalance heldBalance;
};

} // namespace Platform::Games::OT_ZYQE
