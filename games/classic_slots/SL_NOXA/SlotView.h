#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/reels/CylinderReels.h"
#include "kit/widgets/StarRain.h"

namespace Platform::Games::SL_NOXA {

/// Three strips of twelve cells that scroll as a whole. Only the top row of each reel's column lands on the line; a
/// blank there leaves a wider gap on it. Each landing drops from two pitches above, passes its place and settles; the
/// strips are bent only at rest. The third reel is teased when the first two show a multiplier pair, and a win gets a
/// box. A tap on a cell tells the round its symbol, the blank's too, and where the card opens beside it.
class SlotView final : public CylinderReels {
public:
    static constexpr int ReelImageCount = 12;
    /// Cells 5, 6 and 7 show the rows; the middle one, 6, lies on the pay line.
    static constexpr int VisibleResultStartIndex = 5;
    static constexpr int Symbol2X = 8;

    static SlotView& Build(Node& board, GameAudio& audio);
    SlotView(Node& reels, GameAudio& audio, const CylinderOptions& options);

    /// What the game tells it: the speed now, and which symbols are wild.
    std::function<bool()> isTurbo = [] { return false; };
    std::function<bool(int)> isWild = [](int) { return false; };

    /// The round goes on a frame after the reels have come to rest.
    Routine Land(Matrix matrix, Landing landing) override;
    /// The win box, which stays until the next spin.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    void DisableAllOverlays() override;

private:
    /// Normal landings stand further apart than the turbo ones, and the teased reel turns faster.
    static constexpr float normalStopStagger = 0.5f, fastSpinSpeed = 6000, teaseSpeed = 1.3f;

    void Start() override;
    Node& BuildWindow(Node& area, int column, Vec2 at) override;
    void BuildOverlays(Node& area) override;
    void Fill(int column, const std::vector<int>& ids, FillTime when) override;
    /// Any matrix: a column left out or empty shows the blank.
    bool Fits(const Matrix&) const override { return true; }
    float SpinSpeed() const override { return isTurbo() ? fastSpinSpeed : options.spinSpeed; }
    CylinderLanding PlanLanding(int count, bool quick, bool turbo, bool tension) const override;
    bool IsWild(int id) const override { return isWild(id); }
    /// Tells the round of a tap (`onSymbolTapped`): only where while the reels turn.
    void OnSymbolClicked(int column, int row) override;
    void Draw(int column, int cell, int id);
    /// The first two reels show a multiplier pair: the third is teased.
    bool ShouldPlayAnticipation() const;
    /// A reel shows the blank on the line, or its column is left out.
    bool CurrentResultContainsZero() const;

    Ref<Node> winBoxObject;
    /// Falls over the reels while a win's box shows.
    Ref<StarRain> stars;
};

} // namespace Platform::Games::SL_NOXA
