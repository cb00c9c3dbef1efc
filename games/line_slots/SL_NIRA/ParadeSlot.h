#pragma once

#include "GoldColumns.h"
#include "Messages.h"
#include "Rules.h"
#include "kit/line_slot/LineImages.h"
#include "kit/line_slot/NightScenery.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_NIRA {

/// What the parade's round works beside the template's cabinet.
struct ParadeParts {
    Ref<LineImages> lines;
    Ref<GoldColumns> goldColumns;
    Ref<AllOfAKind> allOfAKind;
    Ref<ParadeRules> rules;
    Ref<Node> TotalWinObject;
};

/// The parade's round: gold wild columns, then all of a kind in place of the lines, or the lines one after another;
/// free spins of its own, whose board counts down from the award, on the festival night.
class ParadeSlot : public SlotBehaviour {
public:
    ParadeSlot(const Cabinet& cabinet, SlotOptions options, ParadeParts parts);

    enum SymbolId { blueWild = 8, goldWild = 9, scatter = 10 };

private:
    void Awake() override;

    struct Bets : BetsOf<ParadeSlot> {
        using BetsOf::BetsOf;
        /// Each press of the turbo button is logged before it switches.
        void TurboToggle() override;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    struct Lines : LinesOf<ParadeSlot> {
        using LinesOf::LinesOf;
        void CheckForFeaturesAnimation() override;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    Routine ShowLinesInTurn();
    float PauseAfterRound(bool failed) const override;

    /// A free-spin run on the festival's night.
    struct Runs : RunsOf<ParadeSlot> {
        using RunsOf::RunsOf;
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        void EndFreeSpinRun() override;
    };

    ParadeParts parts;
    ParadeInit init;
    ParadeFeatures features;
    RoutineHandle PaylineRoutine;
    Ref<NightScenery> festivalNight;
};

} // namespace Platform::Games::SL_NIRA
