#pragma once

#include "Messages.h"
#include "kit/line_slot/Overlays.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_KAPI {

/// The festival's round. A reel that shows the drum sets the next reel's ring sounding and holds it back a second;
/// the won lines then show one at a time in their colours, and then all together, before the popup check. The pause
/// before the next automatic spin follows the player's current win, and the free-spin board counts against every
/// spin won in the run.
class FestivalSlot : public SlotBehaviour {
public:
    FestivalSlot(const Cabinet& cabinet, SlotOptions options, ReelOverlays& rings);

private:
    void Awake() override;
    SpinResult ReadResult(const Json& message) override;

    struct Bets : BetsOf<FestivalSlot> {
        using BetsOf::BetsOf;
        /// Once the first init has set the bar up, its line table is logged as it reads in JSON.
        void ShowFirstTexts() override;
    };

    struct ReelSteps : ReelsOf<FestivalSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    struct Runs : RunsOf<FestivalSlot> {
        using RunsOf::RunsOf;
        /// Through a run that paused auto spin, its stop button stays, locked, to say that auto spin goes on after it.
        bool BeginFreeSpinRun() override;
        /// The board's total counts every spin awarded since the run began.
        int FreeSpinRunTotal(int total, int spins, int extra) const override {
            return slot.IsFreeSpin() ? total + extra : spins;
        }
    };

    /// The rings of sound over a reel held back after a drum; the first reel's is never shown, since nothing comes
    /// before it.
    void ActivateRing(int reel);
    void DeactivateRing() { ringAnim->HideAll(); }
    /// " Win" over the amount, else the spins won, else a word of comfort.
    void ShowWinLabel();
    /// Each won line alone with its cells, then all of them; they stay until the next spin.
    Routine LineByLine();

    Ref<ReelOverlays> ringAnim;
    double currentWining = 0;
    /// By reel: whether it shows the drum in this round's result.
    std::vector<bool> showsDrum;

    static constexpr float teasePause = 1, lineStep = 1, hurriedLineStep = 0.3f;
};

} // namespace Platform::Games::SL_KAPI
