#pragma once

#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_BIRQ {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::GambleController;

/// Opens the graves on a triggered bonus, and offers each win of a manual spin to the card gamble; the next spin
/// withdraws the offer.
class HollowSlot : public SlotBehaviour {
public:
    HollowSlot(const Cabinet& cabinet, SlotOptions options, Button& offer);

private:
    void Awake() override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    Routine PlayBonus() override;

    struct Awards : AwardsOf<HollowSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    Ref<Button> offer;
    Ref<GambleController> gamble;
    Ref<PickBonus> graves;
};

} // namespace Platform::Games::SL_BIRQ
