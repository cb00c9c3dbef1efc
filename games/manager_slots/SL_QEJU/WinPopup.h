#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_QEJU {

/// The win popup: big, epic or total, by the caller's kind. Its amount counts up in 1.5 s with three decimals; it
/// closes by itself after 4 s of real time, or at once on a tap.
class WinPopup : public Component {
public:
    enum class Kind { Big = 1, Epic = 2, Total = 3 };

    WinPopup(Node& layer, const Managed::Client& client);

    /// Ends once the popup has closed.
    Routine PopulateWin(Kind kind, double amount);
    void SkipWin();

    /// While a popup is up.
    bool checkPopups = false;

private:
    Routine EndPopupAnim();

    Managed::Client client;
    Ref<Node> winPopupObject, winPopupParent;
    Ref<Image> title, glowObject, crackerObject;
    Ref<Label> winText;
    Ref<Managed::CoinFountainPool> coinObject;
    Tween winPopupTextTween;
    bool isSkipped = false;
};

} // namespace Platform::Games::SL_QEJU
