#pragma once

#include "CustomBtn.h"
#include "PayTable.h"
#include "SummitReels.h"
#include "kit/line_slot/NightScenery.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_MIVA {

/// The summit's round: the rows are the lines. A winning row sparkles, then lights its entries of the pay table and
/// animates its cells. Free spins bring the night sky and its music.
class SummitSlot : public SlotBehaviour {
public:
    SummitSlot(const Cabinet& cabinet, PayTable& table, Label& rows, Node& FP_startObject);

private:
    void Awake() override;
    /// The ring turns around the spin button for as long as the controls are locked.
    void Update() override;

    struct Bets : BetsOf<SummitSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override { slot.line_text->SetText(std::to_string(LineCount())); }
        void RefreshPays() override;
        void TakeLaterInit() override;
    };

    struct Lines : LinesOf<SummitSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Round() override;

    struct ReelSteps : ReelsOf<SummitSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;
    void BuildHighlights();
    Routine ShowRows();
    /// For a second.
    void PlayCoinSounds();
    void ShowNight(bool on);

    /// A free-spin run under the night sky.
    struct Runs : RunsOf<SummitSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
        void ShowFreeSpinsLeft(int left, int total) override;
    };

    Ref<SummitReels> strips;
    Ref<PayTable> table;
    /// Over the reels while the first award of a run is told.
    Ref<Node> FP_startObject;
    /// Dims the reels while the winning rows sparkle.
    Ref<Node> animationPanel;
    /// Glows behind the win while a spin's win shows.
    Ref<Node> TotalWinAnim;
    Ref<Node> spinButtonAnim;
    Ref<Label> line_text;
    Ref<NightScenery> night;
    std::array<Ref<Node>, 3> sparkleAnim;
    Features initFeatures;
    std::vector<PaySymbol> paySymbols;
    std::vector<Winning> winnings;
    Timer coinStop;
};

} // namespace Platform::Games::SL_MIVA
