#pragma once

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

/// How the win text counts a round's win up from 0.
struct WinCountOptions {
    float seconds = 1.5f;
    /// A curve from (0, 0) to (1, 1) over the count.
    Ease ease = Ease::InOutQuad;
    std::string format = "0.##";
    /// A round that won nothing counts 0 too, which ends as the format writes 0.
    bool countsLosses = true;
};

/// Between the stop and the next round. Times are in seconds.
struct FeatureSlotOptions {
    WinCountOptions count = {};
    /// The server's balance shows before the win popups; otherwise once they have closed.
    bool settlesBeforePopups = true;
    /// A winning round lasts at least this long from its win popups on, however soon they close.
    float leastAfterWin = 0;
    /// The clock of the gap between two reels' stops, and the gap when the reels are to stop at once (0 is a frame).
    TimeBase stopClock = TimeBase::Game;
    float quickStopGap = 0;
    /// The spin's sound ends as the last reel is told to stop, not after that reel's gap.
    bool spinSoundEndsAtLastStop = false;
    /// The feature symbols light as the result is laid, while the reels still turn, rather than once they stand.
    bool featuresLightOnResult = false;
};

/// A line slot whose round, once its reels stand, runs the steps of its features in a fixed order: what the reels
/// show (the game's lines and symbols), the balance, a feature that must end before the win is shown (a wheel), the
/// count-up of the win beside the game's own popup for its tier, and what follows the round (respins). Each is a hook
/// of the game's; so are the moments at which the reels start, each reel has stopped (a teaser) and all stand (a
/// border's loop).
class FeatureSlot : public SlotBehaviour {
public:
    FeatureSlot(const Cabinet& cabinet, SlotOptions options, FeatureSlotOptions feature);

protected:
    // Hooks

    /// As the reels are about to start, before the stake leaves the balance.
    virtual void OnReelsStarting() {}
    /// Once a reel has stopped and the gap after it has passed; the next reel waits for it.
    virtual Routine AfterReelStop(int /*reel*/) { co_return; }
    /// Once every reel stands, before anything of the result shows.
    virtual void OnReelsRested() {}
    /// After the lines, before the win is counted; it may change the round's win.
    virtual Routine PlayFeature() { co_return; }
    /// The game's popup for a tier of `SlotOptions::tiers`; the round waits for it.
    virtual Routine PresentTier(WinTier /*tier*/, double /*amount*/) { co_return; }
    /// The seconds of the count-up, for a win of that tier or of none.
    virtual float CountSeconds(std::optional<WinTier> /*tier*/) const { return feature.count.seconds; }
    /// The count-up and the tier's popup.
    virtual Routine PresentWin();

    /// Counts the win text up from 0 to `target`, in place of a count that runs.
    void CountUp(double target, float seconds);
    /// Ends a count that runs, and shows `value` as the count would end.
    void ShowCountedWin(double value);

    /// The reels' steps with the hooks above: `OnReelsStarting` as they start, `AfterReelStop` after each stop's gap,
    /// and the feature symbols lit as the result is laid with `featuresLightOnResult`.
    struct ReelSteps : ReelsOf<FeatureSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        Routine StartReels() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;

    FeatureSlotOptions feature;

private:
    template <class Slot> friend class FeatureLinesOf;

    Tween countTween;
};

/// The win lines of a feature slot, or of a game's own on it, which reach the game's slot as `slot`: their clearing
/// ends a count-up that still runs.
template <class Slot> class FeatureLinesOf : public LinesOf<Slot> {
public:
    using LinesOf<Slot>::LinesOf;

    void ClearWins() override {
        static_cast<FeatureSlot&>(this->slot).countTween.Kill();
        LinesOf<Slot>::ClearWins();
    }
};

} // namespace Kit::LineSlot
