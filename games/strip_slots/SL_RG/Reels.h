#pragma once

#include "Effects.h"
#include "InitDataConverter.h"
#include "kit/reels/StripReels.h"

namespace Platform::Games::SL_RG {

/// Five reels of four rows on strips of eight cells, whose fillers are the configuration's ordinary symbols. Every
/// Inferno that lands is numbered across the board, and a reel that lands a bonus diamond is outlined until its
/// outline has looped once after the stop. It plays "bonus-landing" and "inferno-landing" as reels settle.
class Reels final : public StripReels {
public:
    Reels(Node& area, GameAudio& audio, const StripOptions& options);

    /// Before the first init the reels make do without one.
    void UseConfig(const GameConfig& config) { gameConfig = &config; }
    void StartSpin() override;
    void SetInitialMatrix(const Matrix& matrix) override;
    /// Ends a spin at once, its sound too, and draws the shown board again at rest.
    void CancelSpin();
    /// The first id of the matrix, then of the lines, that has no picture.
    std::optional<int> TryGetUnmappedResultSymbol(const Slot::SpinResult& result) const;
    /// Flat positions, column by column.
    static std::vector<int> FindBonusDiamondPositions(const Matrix& reelMatrix, int bonusSymbolId);

    void FadeBonusReelOutlines();
    /// As soon as no outline is in its first loop.
    void FadeBonusReelOutlinesAfterFirstLoop();
    void ClearRGInfernoLandings();
    /// The landing cells that show now, in their order on the board.
    int ShownInfernoLandings() const;

    float bonusReelOutlineFadeDuration = 0.25f;
    float rgInfernoLandingFramesPerSecond = 24;

private:
    void Awake() override;
    int RandomFiller() const override;
    Sprite GetSymbolSprite(int column, int id) const override;
    void OnReelStopping(int column) override;
    void PlayStopAnimationsForColumn(int column) override;
    void ShowRGInfernoLandings(int column);
    void TryPlayBonusReelOutline(int column);
    bool IsOutlineInFirstLoop() const;
    Routine FadeAfterFirstLoop();
    int BonusId() const { return gameConfig ? gameConfig->bonusSymbolId : -1; }

    const GameConfig* gameConfig = nullptr;
    std::vector<Ref<ImageAnimation>> bonusReelOutlines;
    Ref<Node> landingLayer;
    /// By flat position.
    std::vector<Ref<RGInfernoLandingCell>> landingCells;
    std::vector<Sprite> rgInfernoLandingFrames;
    bool bonusReelOutlinesSuppressed = false;
    RoutineHandle bonusReelOutlineFadeRoutine;
};

} // namespace Platform::Games::SL_RG
