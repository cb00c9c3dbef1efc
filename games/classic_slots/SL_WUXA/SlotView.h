#pragma once

#include "kit/classic_slot/LineReelView.h"
#include "kit/classic_slot/PayLines.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_WUXA {

using namespace Kit;
using namespace Kit::Classic;

/// Cycles of a strip before a reel may stop, and its speed in units a second.
struct SpinModeSettings {
    int resetsBeforeStopping = 2;
    float movementSpeed = 1800;
};

/// The tuning of the reels: units and seconds.
struct ViewOptions {
    SpinModeSettings normal{2, 1800}, turbo{2, 2600}, quick{1, 5200};
    TeaseTiming scatterAnticipation;
    float winSymbolLoopDuration = 1.5f;
};

/// Five reels of four rows. The strips start together and cycle at the speed's pace; the answer is laid on a strip
/// while its cells are out of sight, and the reels stop left to right, each once it has cycled enough and crossed a
/// new cycle. Two scatters that have landed make each later reel wait under a tension frame. Wins show in the kit's
/// two phases, each winning symbol a rig boxed in its line's colour, the amount in sprite digits.
class SlotView final : public LineReelView {
public:
    static constexpr int reelCount = 5;
    static constexpr int rowCount = 4;
    static constexpr int lineCount = 40;
    /// One cycle of a strip, and how far above its rest a stopping strip drops from.
    static constexpr float cycleTravel = 1557;
    static constexpr float dropHeight = 350;
    static constexpr float symbolHeight = cycleTravel / 8;
    static constexpr float reelWidth = 236;
    static constexpr float reelGap = 10;
    static constexpr LineGrid grid{reelCount, rowCount, reelWidth, reelGap, symbolHeight};

    static SlotView& Build(Node& board, GameAudio& audio, ViewOptions options = {});
    SlotView(Node& area, GameAudio& audio, ViewOptions options);

    /// The init has come: the lines are drawn for its pay lines.
    void OnConfigured() override;
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    /// The player's stop: no more waits or tension.
    void Hurry() override;

    static Color LineColor(int lineIndex);

private:
    struct Reel {
        Ref<Node> strip;
        std::vector<Ref<Image>> fillers;
        std::array<Ref<Image>, rowCount> cells;
        Tween drop;
        int cycles = 0;
        bool cycling = false, prepared = false, stopped = true;
    };
    struct Cell {
        Ref<Node> box;
        Ref<SkeletalAnimController> animation;
    };

    void Update() override;
    void OnDestroy() override;
    void BuildReel(Node& area, int column);
    const SpinModeSettings& Settings() const;
    float StopTimeScale() const;
    bool SkipsWaits() const;
    bool AnticipationAllowed() const;
    Image& ResultCell(int column, int row) const override { return *reels.at(column).cells.at(row); }
    void RestReel(int column) override { reels.at(column).strip->SetY(0); }
    void ApplyPending(int column, bool force);
    Routine StopSequence();
    Routine StopSingleReel(int column);
    Routine PlayScatterAnticipation(int column);
    bool BeginWinCell(int position, int lineId) override;
    void SetWinCellTime(int position, double elapsed, float loopSeconds) override;
    void EndWinCell(int position) override;
    void ShowLinePresentation(const WinLine& line) override;
    void HideLinePresentation() override { payLines.Hide(); }
    void KillWinTweens();

    ViewOptions options;
    Ref<GameAudio> audio;
    Ref<Node> area;
    std::vector<Reel> reels;
    std::vector<Cell> cells;
    PayLines payLines;
    Ref<Node> winLayer;
    std::vector<Tween> winTweens;
    RoutineHandle stopSequence;
    std::optional<Matrix> pendingResultMatrix;
    bool manualStopRequested = false;
};

} // namespace Platform::Games::SL_WUXA
