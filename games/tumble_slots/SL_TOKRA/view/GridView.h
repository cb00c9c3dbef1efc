#pragma once

#include "../model/RoundRecords.h"
#include "CellView.h"

namespace Platform::Games::SL_TOKRA {

/// The six by five grid and every animation of a round on it: the drop of a new grid, the tumble steps, the bombs and
/// the scatters' celebration. Its cells come from a pool, and are clipped to the window only while they move.
class GridView : public Component {
public:
    /// `mask` holds the window's rectangle; `container` holds the cells, centred on its origin.
    GridView(Node& mask, Node& container, Node& slotFrame);

    void SetQuickSpinMode(bool isQuick);
    bool IsQuickSpinMode() const { return isQuickSpinMode; }
    void RequestSlamStop();
    void ResetSlamStop() { isSlamStopRequested = false; }

    /// Shows a grid at once; without one the default grid, unless one already shows.
    void InitializeInitialGrid(const std::optional<Grid>& matrix = std::nullopt);
    Routine PlayInitialDropSequence(Grid matrix, std::vector<BombMultiplierInfo> bombs);
    Routine PlayTumbleStepSequence(TumbleStep step, std::vector<BombMultiplierInfo> bombs);
    /// For each bomb that goes off: its multiplier, where it stands and the total of the multipliers so far.
    Routine PlayMultiplierBombRevealSequence(std::vector<BombMultiplierInfo> bombs,
                                             std::function<void(int, Vec2, int)> onBombDetonated);
    Routine PlayScatterCelebrationSequence();

    const Sprite* GetSymbolSprite(SymbolType symbol) const;
    const FrameStrip* GetSymbolAnimationFrames(SymbolType symbol) const;
    Vec2 GetCellPosition(int column, int row) const;
    Vec2 GetSpawnPosition(int column, int spawnIndex) const;
    CellView* CellAt(int column, int row) const;
    int TakeNextBombMultiplier(const std::vector<BombMultiplierInfo>& bombs, int column);

    /// Raised in a drop when the third scatter has landed, with the next column to land.
    Event<int> OnScatterAnticipationTriggered;

    Vec2 cellSize{110, 110};
    Vec2 cellSpacing{8, 8};
    float initialDropDuration = 0.46f;
    float columnStaggerDelay = 0.11f;
    float winPulseDuration = 0.9f;
    float explodeDuration = 0.35f;
    float tumbleFallDuration = 0.24f;

private:
    using Cells = std::array<std::array<Ref<CellView>, GameConfig::ROWS>, GameConfig::COLUMNS>;

    void Awake() override;
    void OnDisable() override { SetGridClipping(false); }
    void OnDestroy() override;

    void InitializeSpriteLookup();
    CellView& GetOrCreateCell();
    void RecycleCell(CellView* cell);
    void PrewarmCellPool();
    void ClearGrid();
    void ShowMatrix(const Grid& matrix);
    void BringScattersAndBombsToFront();
    /// Until `landed`, or at once on a slam stop, which places every cell; then the scatters and bombs in front, the
    /// grid unclipped.
    Routine LandCells(std::function<bool()> landed);
    void SetGridClipping(bool on);
    void FinishAndPlaceAll();
    void SetupCell(CellView& cell, SymbolType symbol, const std::vector<BombMultiplierInfo>& bombs, int column);
    void PlayColumnStop(bool last);
    template <class Each> void ForEachShown(Each each) const;

    Ref<Node> gridMask, gridContainer, slotFrameTransform;
    std::array<Sprite, SymbolCount> spriteLookup;
    std::array<FrameStrip, SymbolCount> animationLookup;
    FrameStrip bombEffectFrames, colorfulBombBlastFrames, glassEffectFrames;
    Sprite multiplierBombSprite;

    Cells activeCells{}, scratchGrid{};
    std::vector<Ref<CellView>> allCells, cellPool, clearingCells;
    std::array<int, GameConfig::COLUMNS> bombsShownPerCol{}, explodedCountPerCol{};
    int completedDropsCount = 0, completedFallsCount = 0, completedSpawnsCount = 0;
    bool isQuickSpinMode = false, isSlamStopRequested = false, isPoolPrewarmed = false, isClippingActive = false;
    int cellNumber = 0;
};

} // namespace Platform::Games::SL_TOKRA
