#pragma once

#include "Messages.h"
#include "PaytablePages.h"
#include "ShuffledWheel.h"
#include "WinOverlay.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_KANU {

/// Reels that start together and may be teased before they stop; wins that take turns; three wheels; and free spins
/// that each result hands over anew.
class PrairieSlot : public SlotBehaviour {
public:
    /// `boost` is the fire around a teased reel, among the reels' children.
    PrairieSlot(const Cabinet& cabinet, Node& boost, Button& skip);

private:
    struct Bets : BetsOf<PrairieSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<PrairieSlot> {
        using ReelsOf::ReelsOf;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;

    struct Lines : LinesOf<PrairieSlot> {
        using LinesOf::LinesOf;
        void CheckForFeaturesAnimation() override;
        void CheckPayoutLineBackend() override;
        void StartGameAnimation(Cell cell) override { slot.overlay->ShowCell(cell); }
        void ClearWins() override;
    };

    Routine PlayBonus() override;

    /// Auto spin that an award of free spins or a refused spin stops clicks as it stops; its stop button and a short
    /// press on the spin button switch it off first, and stop it without a sound.
    struct Runs : RunsOf<PrairieSlot> {
        using RunsOf::RunsOf;
        bool BeginFreeSpinRun() override;
        void StopAutoSpinOnRefusal() override;
        void ClickIfAutoSpin() const;
    };

    Routine boostAnimFunc(int reel);
    Routine WinAnimation();

    Ref<WinOverlay> overlay;
    Ref<ShuffledWheel> wheel;
    Ref<PaytablePages> pages;
    Ref<Node> boost_obj, AnimSkip_Button;
    /// By `WheelSize`.
    std::array<WheelFeature, 3> bonusdata;
    ResultFlags flags;
    RoutineHandle BoxAnimRoutine;
    /// Until every win has shown once.
    bool CheckAnimation = false;
};

} // namespace Platform::Games::SL_KANU
