#pragma once

#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_QERN {

using namespace Kit;

/// What the wheels, the fishing bonus and the free games all do: wait for the player's go, and pay a prize out.
class BonusStart : public Component {
public:
    explicit BonusStart(const Managed::Client& client) : client(client) {
        client.controls->onStart.Add(this, &BonusStart::OnSpinTapped);
    }

    /// A tap at any other time than during a wait is ignored.
    void OnSpinTapped() { awaitingTap = false; }

    /// Shows the start button until it, or whatever else calls `OnSpinTapped`, is tapped.
    Routine WaitForStart() {
        client.controls->ShowStartButton(true);
        awaitingTap = true;
        co_await WaitWhile([this] { return awaitingTap; });
        client.controls->HideStartButton();
    }

    /// Adds a prize to the displays. The round takes the server's balance later.
    void PayOut(double winCash, bool toBalance) const {
        Managed::UIManager& ui = *client.ui;
        ui.UpdateWin(ui.CurrentWinDisplay() + winCash, true);
        if (toBalance) ui.UpdateBalance(ui.currentBalance + winCash, true);
    }

private:
    Managed::Client client;
    bool awaitingTap = false;
};

} // namespace Platform::Games::SL_QERN
