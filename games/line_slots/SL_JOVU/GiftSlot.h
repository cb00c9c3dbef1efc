#pragma once

#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_JOVU {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::GambleController;

/// Opens the gift pick when a result triggers it, also in auto spin, and offers each win of a manual spin to the card
/// gamble, whose table leaves the slot's own buttons live.
class GiftSlot : public SlotBehaviour {
public:
    static constexpr int bonusSymbol = 11;

    GiftSlot(const Cabinet& cabinet, SlotOptions options, Button& offer);

private:
    void Awake() override;

    struct Bets : BetsOf<GiftSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<GiftSlot> {
        using LinesOf::LinesOf;
        void CheckForFeaturesAnimation() override;
        void ClearWins() override;
    };

    Routine Tail() override;
    PickBonus& BuildGifts();
    CardGamble::GambleHost GambleHost();

    Ref<Button> offer;
    Ref<GambleController> gamble;
    Ref<PickBonus> gifts;
    /// What the bonus's last answer names as the win.
    double lastGiftWin = 0;
    /// The bet of the spin whose win the gamble stakes.
    int gambleBet = 0;
};

} // namespace Platform::Games::SL_JOVU
