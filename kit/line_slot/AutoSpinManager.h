#pragma once

#include "kit/line_slot/SlotBehaviour.h"
#include "kit/widgets/HoldTimer.h"

namespace Kit::LineSlot {

/// On the spin button: holding it starts auto spin, and a short press ends it. It hears presses while the button is
/// locked too. A hold that completes during a round or a free-spin run starts nothing. With `logsEdges` it logs each
/// press ("run on pointer Down"), each release ("run on pointer UP"), a release that ends the hold early ("auto spin
/// stopp") and a hold that completes ("Auto Spin Started").
class AutoSpinManager : public Component, public PointerHandler {
public:
    /// `IgnoresPress`: a press during a round neither starts a hold nor ends auto spin. `TakesPress`: it counts as any
    /// other. `IgnoresPressTakesRelease`: it starts no hold, but its release ends auto spin unless a hold has started
    /// auto spin since the last press outside a round.
    enum class DuringRound { IgnoresPress, TakesPress, IgnoresPressTakesRelease };

    AutoSpinManager(SlotBehaviour& slotManager, DuringRound duringRound, float holdSeconds = 2, bool logsEdges = false)
        : slotManager(slotManager), duringRound(duringRound), holdSeconds(holdSeconds), logsEdges(logsEdges) {}

private:
    void OnPointerDown(const PointerEvent&) override {
        Write("run on pointer Down");
        if (duringRound != DuringRound::TakesPress && slotManager->IsSpinning()) return;
        IsHoldSpin = false;
        hold.Press(this, holdSeconds, [this] {
            Write("Auto Spin Started");
            IsHoldSpin = true;
            slotManager->Runs().AutoSpin();
        });
    }

    void OnPointerUp(const PointerEvent&) override {
        Write("run on pointer UP");
        const bool early = hold.Release();
        if (!early && (duringRound != DuringRound::IgnoresPressTakesRelease || IsHoldSpin)) return;
        Write("auto spin stopp");
        slotManager->Runs().StopAutoSpin();
    }

    void Write(std::string_view line) const {
        if (logsEdges) Log::Info("{}", line);
    }

    Ref<SlotBehaviour> slotManager;
    DuringRound duringRound;
    float holdSeconds;
    bool logsEdges;
    HoldTimer hold;
    /// A hold has started auto spin since the last press that counted.
    bool IsHoldSpin = false;
};

} // namespace Kit::LineSlot
