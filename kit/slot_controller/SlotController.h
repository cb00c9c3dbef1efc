#pragma once

#include "kit/slot_controller/AudioController.h"
#include "kit/slot_controller/Records.h"
#include "kit/slot_controller/SpinState.h"
#include "kit/slot_controller/Strip.h"

namespace Kit::Controller {

/// When the landing is heard under a quick stop.
enum class QuickStopSound { FirstReel, Once, Never };

struct ReelOptions {
    std::string startSound = "spinning";
    std::string landingSound = "reelstop";
    QuickStopSound quickStopSound = QuickStopSound::FirstReel;
    /// Real time between two landings, and after the last.
    float stagger = 0.6f;
    float turboStagger = 0.2f;
    bool quickStopCutsStagger = true;
    /// Game time between two reels as they start; none starts them together. A quick stop asked before they all run
    /// starts the rest at once.
    float startStagger = 0;
    /// Scales the time of every step of a turning reel in turbo: 0.5 turns it twice as fast.
    float turboPace = 1;
};

/// Spins the strips, lays the server's matrix while they run, and lands them one after another. A game derives from
/// it, adds its strips, and wraps `StartSpin` and `StopSpin` with its features.
class SlotController : public Component {
public:
    SlotController(SpinState& state, AudioController& audio, ReelOptions options = {});

    /// Ends when every reel loops.
    virtual Routine StartSpin();
    /// Throws a `RoundFailure` unless the matrix has the board's shape and a picture for each id.
    virtual void Check(const Matrix& matrix) const;
    virtual void PopulateSlotMatrix(const Matrix& matrix);
    /// Ends when every reel rests. Without a result they land on the symbols that they hold.
    virtual Routine StopSpin() { return LandReels(ReelCount()); }
    /// Random symbols, for show.
    void ShuffleMatrix(bool ignoreResultMatrix);

    int ReelCount() const { return int(strips.size()); }
    /// Null when it lies off the board.
    template <class View = SlotCell> View* At(Cell cell) const { return static_cast<View*>(Find(cell)); }

protected:
    void Start() override { ShuffleMatrix(false); }
    /// As the next reel, named "Reel0" and so on.
    Strip& AddStrip(Node& parent, const StripOptions& strip, const Strip::CellBuilder& buildCell);
    /// Lands the first `count` reels.
    Routine LandReels(int count);
    /// Any symbol but the last.
    virtual int RandomId(int reel) const;
    virtual float RestFor(int reel) const { return strips.at(reel)->motion.RestY; }

    Ref<SpinState> state;
    Ref<AudioController> audio;
    const ReelOptions options;
    const int symbolCount;
    std::vector<Ref<Strip>> strips;

private:
    SlotCell* Find(Cell cell) const;
};

} // namespace Kit::Controller
