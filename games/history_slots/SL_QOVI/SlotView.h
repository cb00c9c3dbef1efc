#pragma once

#include "InitDataConverter.h"
#include "kit/reels/StripReels.h"
#include "kit/widgets/LineConnector.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_QOVI {

/// The rows of one reel that are blank, top to bottom.
enum class BlankScenario {
    NoBlanks,
    AllBlank,
    TwoBlankTop,
    TwoBlankBottom,
    TwoBlankTopBottom,
    OneBlankTop,
    OneBlankBottom,
    OneBlankMiddle
};

BlankScenario DetectBlankScenario(const std::vector<int>& column);
/// How far the images of a reel in that scenario stand apart, and where it rests, in the units of a row of 160.
struct BlankLayout {
    float spacing = 0;
    float restHeight = 0;
};
BlankLayout LayoutFor(BlankScenario scenario);

/// Three reels of three rows on strips of seven images, whose blanks leave gaps: a reel lands in the layout of its
/// blanks. The win lines light their pay line and play their symbols' skeletal animations ("win/ID"). It plays the
/// cues "spin-loop", "reel-stop" and "win-line".
class SlotView final : public StripReels {
public:
    SlotView(Node& area, GameAudio& audio, const StripOptions& options);

    static StripOptions Options();

    /// The pay lines that can be lit, in the order of their ids.
    void DrawPaylines(const std::vector<std::vector<int>>& paylines);

    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    /// In autoplay one pass; otherwise it ends at once for a line and after the first pass for more, the lines going on
    /// until the next spin.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    BlankScenario ScenarioOf(int column) const { return currentBlankScenarios.at(column); }
    /// The row whose image shows the symbol of `row`: in a reel with a blank middle the middle image shows the bottom.
    int GetVisualRow(int column, int row) const;

private:
    int RandomFiller() const override;
    void SetReelSymbols(int column) override;
    Routine StopSingleReel(int column, Landing landing) override;
    void OnReelStopping(int column) override;
    void PlayStopAnimationsForColumn(int) override {}
    void Awake() override;

    void ApplyBlankScenario(int column, BlankScenario scenario);
    Routine PlayWinLinesSequentially(std::vector<WinLine> lines, bool isUnattended);
    void ShowLine(const WinLine& line);
    void KillWinTweens(bool stopRoutine);
    float GetWinLineSkeletalDuration(const WinLine& line);
    SkeletalAnimController& ControllerAt(int position) const { return *controllers.at(position); }

    Ref<Node> area;
    std::vector<BlankScenario> currentBlankScenarios;
    /// By flat position, over the cells.
    std::vector<Ref<SkeletalAnimController>> controllers;
    std::vector<Ref<LineConnector>> paylineDrawings;
    std::vector<std::array<Ref<Image>, 2>> paylineMarkers;
    Ref<Node> paylineLayer;
    RoutineHandle winAnimationRoutine;
    bool winsReported = false;
};

} // namespace Platform::Games::SL_QOVI
