#pragma once

#include "LineChooser.h"
#include "kit/line_slot/FreeSpinBar.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_ZOXI {

/// The cove's round: the bonus flag opens the chests before any popup, and their last answer gives the spin its win
/// and balance. Free spins empty the bar on the board.
class CoveSlot : public SlotBehaviour {
public:
    CoveSlot(const Cabinet& cabinet, SlotOptions options, LineChooser& lines);

    enum SymbolId { bonus = 12, wild, scatter, freeSpin, jackpot };

private:
    void Awake() override;

    struct Bets : BetsOf<CoveSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<CoveSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    Routine Tail() override;
    Routine PlayBonus() override;

    /// A free-spin run on the cove's bar.
    struct Runs : RunsOf<CoveSlot> {
        using RunsOf::RunsOf;
        void ShowFreeSpinsLeft(int left, int total) override;
        /// The award's popup opens over a bar that fills again in 0.2 s, its count the spins now owed.
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        /// A run logs whether it paused auto spin, as it begins ("is free spin : True", only when it did) and as it
        /// ends (" End free Spin :False").
        bool BeginFreeSpinRun() override;
        void EndFreeSpinRun() override;
    };

    Ref<LineChooser> lines;
    Ref<PickBonus> chests;
    Ref<FreeSpinBar> bar;
};

} // namespace Platform::Games::SL_ZOXI
