#pragma once

#include "kit/line_slot/SlotBehaviour.h"
#include "kit/widgets/HoldTimer.h"

namespace Kit::LineSlot {

/// On the spin button: holding it starts auto spin, and a short press ends it. It hears presses while the button is
/// locked too. A hold that completes during a round or a free-spin run starts nothing.
class AutoSpinManager : public Component, public PointerHandler {
public:
    enum class DuringRound { IgnoresPress, TakesPress };

    AutoSpinManager(SlotBehaviour& slotManager, DuringRound duringRound, float holdSeconds = 2)
        : slotManager(slotManager), duringRound(duringRound), holdSeconds(holdSeconds) {}

private:
    void OnPointerDown(const PointerEvent&) override {
        if (duringRound == DuringRound::IgnoresPress && slotManager->IsSpinning()) return;
        hold.Press(this, holdSeconds, [this] { slotManager->AutoSpin(); });
    }

    void OnPointerUp(const PointerEvent&) override {
        if (hold.Release()) slotManager->StopAutoSpin();
    }

    Ref<SlotBehaviour> slotManager;
    DuringRound duringRound;
    float holdSeconds;
    HoldTimer hold;
};

} // namespace Kit::LineSlot
