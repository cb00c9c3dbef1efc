#pragma once

#include "Messages.h"
#include "kit/arcade/Widgets.h"

namespace Platform::Games::OT_WUMO {

/// The bar under the road, the balance and the cash-out popup.
struct Controls {
    enum class Phase { BetweenRounds, Busy, WaitingForPlayer };

    static Controls Build(Node& parent);
    void Show(Phase phase) const;
    void ShowCashcollect(double amount) const;

    Ref<Button> PlayBtn, GoBtn, CollectBtn;
    /// `MinBetBtn` steps up, away from the least stake, and `MaxBetBtn` down.
    Ref<Button> MinBetBtn, MaxBetBtn;
    std::vector<Ref<Button>> betOptions, levels;
    Ref<Label> currentBetText, MinBetText, MaxBetText, PlayerbalanceTxt;
    Ref<Node> WinPopup;
    Ref<Label> WinPopupText;
};

} // namespace Platform::Games::OT_WUMO
