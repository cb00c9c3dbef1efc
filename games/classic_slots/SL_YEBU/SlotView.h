#pragma once

#include "kit/classic_slot/LineReelView.h"
#include "kit/classic_slot/PayLines.h"
#include "kit/classic_slot/WinCells.h"

namespace Platform::Games::SL_YEBU {

using namespace Kit;
using namespace Kit::Classic;

/// The tuning of the reels: units and seconds.
struct ViewOptions {
    float normalSpinCycleDuration = 0.55f;
    float turboSpinSpeedMultiplier = 1.4f;
    float quickSpinCycleDuration = 0.27f;
    float reelStartStagger = 0.08f;
    float reelLandingDuration = 0.25f;
    float quickLandingDuration = 0.2f;
    TeaseTiming scatterAnticipation;
    float scatterAnticipationSpeedMultiplier = 1.5f;
    int minSpinCyclesBeforeStop = 3;
    float winSymbolLoopDuration = 1.5f;
};

/// Five reels of three rows, each a strip that loops downwards. A stop waits until every strip has looped enough,
/// then the reels drop one after the other; while exactly two scatters have landed, each later reel first turns
/// faster under a tension frame for a while. Wins show in the kit's two phases, each winning cell's frames and its
/// box's on one clock; after the passes with lines and amounts, the lines' cells go on in turn until the next spin.
class SlotView final : public LineReelView {
public:
    static constexpr int reelCount = 5;
    static constexpr int rowCount = 3;
    static constexpr int lineCount = 15;
    static constexpr float pitch = 240;
    static constexpr float reelWidth = 250;
    static constexpr float reelGap = 12;
    static constexpr LineGrid grid{reelCount, rowCount, reelWidth, reelGap, pitch};
    /// One loop of a strip: whole symbols, about 800 units.
    static constexpr float travel = 720;
    static constexpr float normalReelStopStagger = 0.4f, turboReelStopStagger = 0.2f;

    static SlotView& Build(Node& board, GameAudio& audio, ViewOptions options = {});
    SlotView(Node& area, GameAudio& audio, ViewOptions options);

    void OnConfigured() override;
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    /// The least time of a quick spin: one loop.
    float GetQuickSpinRotationDuration() const { return options.quickSpinCycleDuration; }

private:
    struct Reel {
        Ref<Node> strip;
        std::vector<Ref<Image>> images;
        Tween start, drop;
        int cycles = 0;
        bool looping = false, landed = true;
    };

    void Update() override;
    void OnDestroy() override;
    float LoopSeconds() const;
    Image& ResultCell(int column, int row) const override;
    void RestReel(int column) override { reels.at(column).strip->SetY(0); }
    Routine StopSpinSequence(bool quick, bool together);
    Routine StopSingleReel(int column, double delay, float anticipation, bool quick);
    Routine PlayScatterAnticipation(int column, float duration);
    bool BeginWinCell(int position, int lineId) override;
    void SetWinCellTime(int position, double elapsed, float loopSeconds) override;
    void EndWinCell(int position) override;
    void ShowLinePresentation(const WinLine& line) override;
    void HideLinePresentation() override { payLines.Hide(); }

    ViewOptions options;
    Ref<GameAudio> audio;
    std::vector<Reel> reels;
    WinCells winCells;
    /// The box of each copy, whose loop spans two of its symbol's.
    std::vector<Ref<ImageAnimation>> boxes;
    PayLines payLines;
    RoutineHandle stopSequence;
    int landedReels = 0;
};

} // namespace Platform::Games::SL_YEBU
