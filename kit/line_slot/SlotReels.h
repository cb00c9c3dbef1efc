#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

class SlotBehaviour;

/// The reels' share of a round: their start, the result laid on them while they turn, the hold and the stops, reel by
/// reel. A part that the slot holds (`SlotBehaviour::reelSteps`), which the round awaits step by step. A game whose
/// reels start, hold or land otherwise derives its own from it, as `ReelsOf` its slot, and gives it to the slot in its
/// constructor:
///
///     reelSteps = std::make_unique<ReelSteps>(*this);
class SlotReels {
public:
    explicit SlotReels(SlotBehaviour& slot) : slot(slot) {}
    virtual ~SlotReels() = default;
    SlotReels(const SlotReels&) = delete;
    SlotReels& operator=(const SlotReels&) = delete;

    /// The spin's sound, the stop button and each reel's start, `startGap` apart.
    virtual Routine StartReels();
    /// Whether the stop button shows as the reels start: in a round without turbo, and in auto spin's rounds and free
    /// spins only with `SlotOptions::stopInAutoSpin` and `stopInFreeSpins`.
    virtual bool ShowsStopButton() const;
    /// Whether this reel runs upwards in the round about to start.
    virtual bool RunsReversed(int /*reel*/) const { return false; }
    /// The held result laid on the reels, while they still turn.
    virtual void PlaceResult();
    /// From the result's arrival to the first stop: `SlotOptions::hold`, which the stop button or turbo cut short.
    virtual Routine HoldReels();
    /// Every reel's `StopReel` in turn, then the last one's landing and `restSeconds`.
    Routine StopReels();
    /// Ends when the next reel may stop.
    virtual Routine StopReel(int reel);
    /// Within `StopReel`, before a reel lands: with `landsAfterPass` or `finishesPass`, unless the stop button (or
    /// turbo's) hurried the reels as this one's stop began, the end of the pass that it is on.
    virtual Routine ReachLanding(int reel, bool hurried);
    /// Within `StopReel`, the reel's landing on its rest, at `RestOffset`.
    virtual Tween LandReel(int reel, bool hurried);
    /// Within `StopReel`, from the start of a reel's landing to the moment the next may stop: `stopGap`, one frame
    /// after the stop button (or turbo's), or, with `landsAfterPass`, the landing itself.
    virtual Routine WaitForNextStop(Tween landing);
    /// How far above its line a reel comes to rest in this round, in cells: a half shows a blank between two symbols.
    virtual float RestOffset(int /*reel*/) const { return 0; }

protected:
    SlotBehaviour& slot;
};

/// The reel steps of a game's own, which reach the game's slot as `slot`.
template <class Slot> class ReelsOf : public SlotReels {
public:
    explicit ReelsOf(Slot& slot) : SlotReels(slot), slot(slot) {}

protected:
    Slot& slot;
};

} // namespace Kit::LineSlot
