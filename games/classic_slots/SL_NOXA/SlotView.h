#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/reels/CylinderReels.h"
#include "kit/widgets/StarRain.h"

namespace Platform::Games::SL_NOXA {

/// The tuning of the reels: heights and speeds in pixels, times in seconds.
struct ViewOptions {
    /// Where a strip rests when its line shows a symbol, and when it shows the blank: then a gap lies on the line.
    float case1StopY = 175;
    float case2StopY = 0;
    /// The pitch that sets the scroll's travel and the landing's drop.
    float symbolHeight = 100;
    float spinSpeed = 4000;
    float fastSpinSpeed = 6000;
    float reelStartStagger = 0.08f;
    float reelStopStagger = 0.12f;
    float normalReelStopStagger = 0.5f;
    float quickStopStagger = 0.06f;
    CylinderStop stop{.stopOvershootDistance = 50, .quickStopOvershoot = 20};
    int minSpinCyclesBeforeStop = 1;
    float anticipationSpeedMultiplier = 1.3f;
    float anticipationDuration = 2;
    /// The drawn cylinder: cells shrink away from the line, to `edgeScale` at the window's edge and `outerScale` at
    /// `outerHalfHeight`; a window with a height has its half for `visibleHalfHeight`. The reels stay straight.
    CylinderCurve curve{.visibleHalfHeight = 145,
                        .outerHalfHeight = 220,
                        .reelEdgeX = 0,
                        .reelOuterX = 0,
                        .edgeScale = 0.94f,
                        .outerScale = 0.9f};
    /// Of a cell's picture, and the layout's spacing between cells: closer around a symbol, wider around a gap.
    Vec2 cellSize{400, 390};
    float symbolSpacing = -40;
    float gapSpacing = 40;
    float reelGap = 34;
    /// Three whole rows: the line's symbol and those above and below it.
    float windowHeight = 1090;
};

/// Three strips of twelve cells that scroll as a whole. Only the top row of each reel's column lands on the line; a
/// blank there leaves a gap on it. Each landing drops from two pitches above, passes its place and settles; the third
/// reel is teased when the first two show a multiplier pair, and a win gets a box. A tap on a cell tells the round
/// its symbol, none for the blank, and where the card opens beside it.
class SlotView final : public ReelView {
public:
    static constexpr int ReelImageCount = 12;
    static constexpr int VisibleResultStartIndex = 5;
    static constexpr int Symbol2X = 8;

    static SlotView& Build(Node& board, GameAudio& audio, ViewOptions options = {});
    SlotView(Node& reels, GameAudio& audio, ViewOptions options);

    /// What the game tells it: the speed now, and which symbols are wild.
    std::function<bool()> isTurbo = [] { return false; };
    std::function<bool(int)> isWild = [](int) { return false; };

    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    void Hurry() override;
    /// The win box, which stays until the next spin.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

private:
    void Start() override;
    void OnDestroy() override { KillAllTweens(); }
    void BuildReel(Node& reels, int column);
    static void SetImageSymbol(CylinderStrip& reel, int cell, int id);
    void SetReelSymbols(int column, const std::vector<int>& ids, bool isInitial);
    void UpdateReelSpacing(CylinderStrip& reel, bool blank) const;
    float GetTargetYForResult(const std::vector<int>& ids) const;
    bool CurrentResultContainsZero() const;
    void ApplyCylindricalScaling();
    void StartReelCycle(int column);
    void KillAllTweens();
    void DisableAllOverlays();
    void CancelActiveStopSequence();
    bool ShouldPlayAnticipation() const;
    Routine StopSpinSequence(Landing landing);
    void StopSingleReel(int column, bool quick);
    /// Tells the round of a tap (`onSymbolTapped`): only where while the reels turn.
    void OnSymbolClicked(int column, int row);

    ViewOptions options;
    Ref<GameAudio> audio;
    Ref<Node> anticipationObject, winBoxObject;
    /// Falls over the reels while a win's box shows.
    Ref<StarRain> stars;
    std::vector<CylinderStrip> reels;
    RoutineHandle stopSpinRoutine;
};

} // namespace Platform::Games::SL_NOXA
