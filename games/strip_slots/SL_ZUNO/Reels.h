#pragma once

#include "InitDataConverter.h"
#include "kit/reels/StripReels.h"

namespace Platform::Games::SL_ZUNO {

/// Five reels on cycling strips. In the base game the last two reels show only their middle row, under a cover with
/// the nudge box around that row; in free spins the cover fades away and every cell shows. The server's neighbours of
/// the window stand in the cells above and below it, and a nudge slides one reel by a row. It plays "bonus-landing"
/// at a rising pitch as each reel stops with a bonus symbol where the board plays, and "nudge-slide".
class Reels final : public StripReels {
public:
    Reels(Node& area, GameAudio& audio, const StripOptions& options);

    void UseConfig(const Slot::GameConfig& config) { gameConfig = &config; }
    /// The symbols one row above and below the window of each reel, for the landing that follows.
    void SetNeighbours(std::vector<int> above, std::vector<int> below);
    void Configure(const ReelSetup& newSetup) override;
    void StartSpin() override;
    void SetInitialMatrix(const Matrix& matrix) override;
    /// Ends a spin at once, its loop too, and draws the shown board sharp again with its neighbours, for a spin that
    /// no answer can land any more.
    void ResetSpinVisuals();
    /// Under the cover nothing shows a win: there the last two reels win on their middle row alone.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    /// A free-spins trigger's lines: their cells once, under the trigger's own sound, with no total and no turns.
    void ShowTriggerWin(std::vector<WinLine> lines, bool isUnattended);

    /// Base game: the last two reels show their middle row only. Free spins: every cell.
    void ShowFullBoard(bool full, bool animate = true);
    bool IsFullBoard() const { return fullBoard; }

    /// Where the first phase writes its total: the line's rightmost cell on the first three reels, the higher of two
    /// in one reel, else the same among the cells that show on the last two, else its last cell.
    int WinTextCell(const WinLine& line) const;

    /// Slides one reel by a row: "raise" brings its bottom cell to the middle, "lower" its top cell.
    Routine AnimateReelNudge(int column, std::string direction);
    /// Writes the answer's column and puts the reel at rest.
    void SnapNudgedReel(int column, const std::vector<int>& symbols);
    void UpdateMatrixAfterNudge(const Matrix& matrix);
    void ResetReelPosition(int column);

    /// The bonus symbol's id, whatever the init names its scatter: the landings are counted by it.
    static constexpr int BonusSymbolId = 4;
    /// The cue of a bonus landing rises with each reel that has one.
    static float BonusLandingPitch(int landingIndex) { return 1.0f + 0.1f * float(std::min(landingIndex, 2)); }

    float nudgeSlideDuration = 0.7f;
    float nudgeSettleDuration = 0.25f;
    /// In the units of a row.
    float nudgeOvershoot = 0.08f;
    float coverFadeDuration = 0.3f;

private:
    void Awake() override;
    int RandomFiller() const override;
    Sprite GetSymbolSprite(int column, int id) const override;
    void SetReelSymbols(int column) override;
    Routine StopSingleReel(int column, Landing landing) override;
    /// As a reel lands: its bonus symbol sounds, higher with each reel of the spin that has one.
    void OnReelStopping(int column) override;
    /// Counted where the board plays: the middle row in the base game, any row in free spins.
    bool LandsBonus(const std::vector<int>& landed) const;
    void ApplyRestingVisibility();
    /// Without the cells under the cover.
    std::vector<WinLine> Uncovered(std::vector<WinLine> lines) const;
    void BuildCover();
    int MiddleRow() const { return 1; }

    const Slot::GameConfig* gameConfig = nullptr;
    std::vector<int> above, below;
    std::vector<bool> blurring = std::vector<bool>(5, false);
    bool fullBoard = false;
    int bonusLandings = 0;
    Ref<Node> area, cover, nudgeBox;
};

} // namespace Platform::Games::SL_ZUNO
