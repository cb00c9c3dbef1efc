#pragma once

#include "Messages.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_VUKO {

/// The quarry's round: won lines and their cells show silently and hold 1.5 s (1 s in turbo) before the popup
/// check. A scatter pay takes the mega popup with its own amount in place of the line win's popup. The round ends
/// as the popup closes; 2 s later when it was skipped or auto spin runs, and auto spin goes on without a pause.
class QuarrySlot : public SlotBehaviour {
public:
    QuarrySlot(const Cabinet& cabinet, SlotOptions options);

private:
    struct Bets : BetsOf<QuarrySlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
    };

    /// A click, and then the spin button's sound.
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    struct Lines : LinesOf<QuarrySlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void CheckForFeaturesAnimation() override;
    };

    static constexpr float lineHold = 1.5f, hurriedLineHold = 1, popupReset = 2;
};

} // namespace Platform::Games::SL_VUKO
