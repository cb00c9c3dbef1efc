#pragma once

#include "kit/card_gamble/DrawGamble.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_NUXO {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::DrawGamble;
using Kit::CardGamble::DrawMoment;

/// Nine lines without win popups: the winning lines come one a frame with the cells that the server names, and stay
/// until the next spin. Drums open the coconut grove; a win of a manual spin may be staked on a card.
class CoconutSlot : public SlotBehaviour {
public:
    static constexpr int bonusSymbol = 8;
    /// The keys of every request.
    static inline const SentDetaKeys keys = {"betIndex", "Event", "index"};

    CoconutSlot(const Cabinet& cabinet, SlotOptions options, Button& offer);

private:
    void Awake() override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    Routine OpenCoconuts();
    /// Balance and win in three decimals; the balance also becomes the one the next spin is checked against.
    void ShowAnswer(double balance, double win);
    void SettleGamble(DrawMoment moment, double win, double balance);

    struct Awards : AwardsOf<CoconutSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override { return std::nullopt; }
    };

    Ref<Button> offer;
    Ref<DrawGamble> gamble;
    Ref<PickBonus> coconuts;
};

} // namespace Platform::Games::SL_NUXO
