#pragma once

#include "Cascades.h"
#include "Messages.h"
#include "ReelWilds.h"
#include "kit/line_slot/LineImages.h"
#include "kit/line_slot/NightScenery.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_DOXU {

/// What the falls' round works beside the template's cabinet.
struct FallsParts {
    /// The buttons beside the reels and the line each shows while it is pointed at.
    Ref<LineImages> lineButtons;
    Ref<CascadeBoard> board;
    Ref<ReelWilds> wilds;
};

/// The falls' round: the reels start one after another and each places its own column as it lands; the golden frame
/// moves to the result's reel, which may turn wild; the wins cascade, each step its own request, until a grid wins
/// nothing more. Free spins turn single symbols wild and play at night. No win popup follows a spin.
class FallsSlot : public SlotBehaviour {
public:
    FallsSlot(const Cabinet& cabinet, SlotOptions options, FallsParts parts);

    enum SymbolId { wild = 9, multiplier = 10, freeSpin = 11 };

private:
    void Awake() override;

    struct Bets : BetsOf<FallsSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<FallsSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : ReelsOf<FallsSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
        Routine HoldReels() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    /// Night falls over a free-spin run.
    struct Runs : RunsOf<FallsSlot> {
        using RunsOf::RunsOf;
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        void EndFreeSpinRun() override;
    };

    /// Steps while the latest result cascades; one whose grid has no line wins ends it.
    Routine CascadeRoutine();
    /// Shows the lines of the latest result one after another, asks for the next grid and lets the winners fall.
    Task<bool> Cascade();
    /// One line of a grid on show; once it has gone, a return to the window stops the win sound.
    Routine PresentLine(PayLine rows, int line, std::vector<Cell> cells, float seconds);
    /// Turbo or free spins.
    bool IsHurried() const { return IsTurboOn || IsFreeSpin(); }

    FallsParts parts;
    FallsPayload payload;
    FallsFeatures features;
    /// Whether the spin itself won, before any cascade: the pause after it follows that.
    bool spinWon = false;
    RoutineHandle PaylineRoutine;
    Ref<NightScenery> night;
};

} // namespace Platform::Games::SL_DOXU
