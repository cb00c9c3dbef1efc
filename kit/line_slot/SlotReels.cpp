// The reels' share of a round: their start, the result laid on them, the hold and the stops.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

/// After a `HoldOptions::minimumSpin`, the frames that pass before the stop, unless the stop button cuts them to one.
constexpr int settleFrames = 5;

Routine SlotReels::StartReels() {
    const SlotOptions& options = slot.options;
    if (options.spinSound != SpinSound::None) slot.audio->PlayWLAudio("spin");
    slot.controls.StopSpin_Button->GetNode().SetActive(ShowsStopButton());
    // A free spin without a gap of its own falls back to `startGap`.
    const float gap = slot.isFreeSpin ? options.freeSpinStartGap.value_or(options.startGap) : options.startGap;
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel) {
        slot.reels->StartReel(reel, RunsReversed(reel));
        // The gap also follows the last reel, so `Round` sets `reelsStartedAt` only after it has
        // passed.
        if (gap > 0) co_await Wait(gap);
    }
}

bool SlotReels::ShowsStopButton() const {
    const SlotOptions& options = slot.options;
    return !slot.IsTurboOn && (!slot.isFreeSpin || options.stopInFreeSpins) &&
           (!slot.isAutoSpin || options.stopInAutoSpin);
}

void SlotReels::PlaceResult() { slot.reels->Show(slot.result.matrix); }

Routine SlotReels::HoldReels() {
    const HoldOptions& hold = slot.options.hold;
    // A minimum spin takes precedence over the other two ways to hold: with one set, turbo and
    // free spins do not shorten this wait by themselves.
    if (hold.minimumSpin > 0) {
        const float least = hold.minimumSpin;
        co_await WaitUntil(
            [this, least] { return slot.StopSpinToggle || Clock::Time() - slot.reelsStartedAt >= least; });
        co_await NextFrame();
        // One frame has already passed, so counting from 1 gives `settleFrames` in all; a stop
        // pressed meanwhile ends the count at the next frame.
        for (int frame = 1; frame < settleFrames && !slot.StopSpinToggle; ++frame) co_await NextFrame();
    } else if (slot.IsTurboOn || (slot.isFreeSpin && hold.freeSpinsHurry)) {
        // Or-ing keeps a stop that was already pressed when `hurriesStops` is off.
        slot.StopSpinToggle |= hold.hurriesStops;
        if (hold.hurried > 0) co_await Wait(hold.hurried, hold.clock);
    } else {
        // The hold is sliced so that a press can cut it short, but the press is seen only at the
        // end of a slice: with steps of 0.1, one at 0.25 takes effect at 0.3, and then `afterStop`
        // runs.
        for (int step = 0; step < hold.steps; ++step) {
            co_await Wait(hold.step, hold.clock);
            if (!slot.StopSpinToggle) continue;
            if (hold.afterStop > 0) co_await Wait(hold.afterStop, hold.clock);
            break;
        }
        // This branch began without turbo, so turbo here was switched on during the hold.
        if (hold.lateTurboStops && slot.IsTurboOn) slot.StopSpinToggle = true;
    }
    if (!hold.stopStaysUntilRest && !hold.stopShowsUntilLanded)
        slot.controls.StopSpin_Button->GetNode().SetActive(false);
}

Routine SlotReels::StopReels() {
    const int count = slot.reels->Options().reels;
    for (int reel = 0; reel < count; ++reel) co_await StopReel(reel);
    if (slot.options.spinSound == SpinSound::AtLastStop) slot.audio->StopWLAaudio();
    // Nothing is left to hurry.
    const HoldOptions& hold = slot.options.hold;
    const bool untilLanded = hold.stopShowsUntilLanded || hold.stopStaysUntilRest;
    if (!untilLanded) slot.controls.StopSpin_Button->GetNode().SetActive(false);
    // Left set, the flag would hurry the next round's hold and stops.
    slot.StopSpinToggle = false;
    if (!slot.options.restsFromLastStop) co_await slot.reels->MotionOf(count - 1);
    if (untilLanded) {
        slot.controls.StopSpin_Button->GetNode().SetActive(false);
        // The button was still showing while the last reel landed, so a press made since the first
        // reset is dropped here.
        slot.StopSpinToggle = false;
    }
    if (slot.options.restSeconds > 0) co_await Wait(slot.options.restSeconds);
}

Routine SlotReels::StopReel(int reel) {
    const SlotOptions& options = slot.options;
    // Taken once, so that `ReachLanding` and `LandReel` agree on this reel; the cue and the gap
    // below read the flag afresh and so heed a later press.
    const bool hurried = slot.StopSpinToggle;
    co_await ReachLanding(reel, hurried);
    const Tween landing = LandReel(reel, hurried);
    // Without `stopCueEveryReel`, hurried reels share one cue, at the last: with five reels, reel
    // 4 plays it.
    if (!options.stopCue.empty() &&
        (options.stopCueEveryReel || !slot.StopSpinToggle || reel == slot.reels->Options().reels - 1))
        slot.audio->PlayWLAudio(options.stopCue);
    co_await WaitForNextStop(landing);
}

Routine SlotReels::ReachLanding(int reel, bool hurried) {
    const SlotOptions& options = slot.options;
    if ((options.landsAfterPass || options.finishesPass) && !hurried) co_await slot.reels->PassEnd(reel);
}

Tween SlotReels::LandReel(int reel, bool /*hurried*/) { return slot.reels->StopReel(reel, RestOffset(reel)); }

Routine SlotReels::WaitForNextStop(Tween landing) {
    // A hurried reel is not awaited here, so the next one starts to land while it still moves.
    if (!slot.options.landsAfterPass) co_await Wait(slot.StopSpinToggle ? 0 : slot.options.stopGap);
    else if (!slot.StopSpinToggle) co_await landing;
}

} // namespace Kit::LineSlot
