#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/buffer_reels/BufferReels.h"
#include "kit/classic_slot/LineReelView.h"
#include "kit/classic_slot/PayLines.h"
#include "kit/classic_slot/WinCells.h"
#include "kit/reels/StripCell.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_DUKI {

/// The strips: three reels of the answer's five rows, the middle three shown, with a tension frame in place of the
/// glow and the cue. Sizes and heights in pixels, times in seconds.
BufferReelOptions StripOptions();

/// The tuning of the reels and their wins.
struct ViewOptions {
    BufferReelOptions strips = StripOptions();
    Vec2 bonusSymbolSize{350, 350};
    float reelWidth = 350;
    /// A stop's or a celebration's loop of a cell on its reel.
    float winSymbolLoopDuration = 1.5f;
    /// A winning cell plays its frames so many loops of their own, one unattended.
    float winFramesLoopDuration = 1;
    int winSymbolLoopCount = 3;
    float winLineBoxToAnimationDelay = 0.05f;
};

class SlotView;

/// The strips of `SlotView`, which tells how they land.
class SlotStrips final : public BufferReels {
public:
    SlotStrips(Node& area, GameAudio& audio, const BufferReelOptions& options, SlotView& view)
        : BufferReels(area, audio, options), view(view) {}

    void ApplySymbol(Image& image, int id) const override;

private:
    /// The init writes the first matrix.
    void Awake() override {}
    std::set<int> ComputeAnticipatedReels(const Matrix& result) const override;
    void OnReelStopping(int column) override;
    /// The spin button starts the cue.
    void PlaySpinCue() override {}
    /// The tension frame is the whole tease.
    void PlayAnticipation() override {}
    void OnReelLanded(int column) override;

    SlotView& view;
};

/// Three reels that each land a block of five symbols: a buffer row above and below the three that show. A spin lifts
/// each strip, scrolls it through random symbols and drops the block from one symbol above; bonus symbols on the first
/// reels hold the later ones back. Wins show in two phases: every winning cell with the total, then, while the player
/// is idle, one way after the other with its drawing and amount, until the next spin.
class SlotView final : public LineReelView {
public:
    static constexpr int wayCount = 27;

    static SlotView& Build(Node& board, GameAudio& audio, ViewOptions options = {});
    SlotView(Node& reels, GameAudio& audio, ViewOptions options);

    /// The win of the result that has come, for lines that add up to nothing.
    std::function<std::optional<double>()> resultWin = [] { return std::nullopt; };

    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    /// Every visible bonus symbol plays on its reel, for as many loops (0: until the next presentation).
    void AnimateAllScatters(int loopCount) override;

private:
    friend class SlotStrips;

    void Start() override;
    void OnDestroy() override;
    void BuildWays(Node& area);
    const GameConfig& Config() const { return static_cast<const GameConfig&>(round.config()); }
    int WildId() const { return Config().wildSymbolId; }
    int BonusId() const { return Config().scatterSymbolId; }
    int BlankId() const { return Config().blankSymbolId; }
    /// (`TotalResponseRowCount` - `RowCount`) / 2: the answer's first row that shows.
    int ActiveRowStart() const { return firstShownRow; }
    /// The shown rows, from 0, in which a reel's ids show `id`.
    std::vector<int> ShownRowsOf(const std::vector<int>& ids, int id) const {
        return options.strips.ShownRowsOf(ids, id);
    }
    /// Whether the matrix has the strips' reels and rows; with `logs`, what does not fit is logged.
    bool FitsStrips(const Matrix& matrix, bool logs = false) const;
    void ApplySymbol(Image& image, int id) const;
    Routine LandSpin(Matrix matrix, Landing landing);
    /// The one reel that bonus symbols on the first two hold back, if any.
    int ComputeAnticipationReel(const Matrix& result) const;
    /// A reel's sounds as it lands, and the tension frame of the reel after it when that one is held.
    void OnReelStopping(int column);
    void OnReelLanded(int column);
    void PlayStopAnimationsForColumn(int column);
    void AnimateCell(int column, int row, int loops);
    Image& ResultCell(int column, int row) const override {
        return strips->DisplayImage(column, ActiveRowStart() + row);
    }
    void RestReel(int column) override { strips->StripOf(column).SetY(0); }
    /// Phase 1's total over the cells, and the cue.
    void OnPhaseOneStarted(const std::vector<WinLine>& lines) override;
    void OnPhaseOneEnded() override;
    void ShowPhase1TotalWin(double total);
    /// A win shows on the cell's copy over the dimmed reels; a bonus symbol does not.
    bool BeginWinCell(int position, int lineId) override;
    void SetWinCellTime(int position, double elapsed, float loopSeconds) override;
    void EndWinCell(int position) override;
    /// The way's drawing and its amount.
    void ShowLinePresentation(const WinLine& line) override;
    void HideLinePresentation() override { ways.Hide(); }
    void KillWinTweens();
    void HideWinDim();
    /// The blank has no card.
    std::optional<SymbolTap> TappedSymbol(int column, int row) const override;

    ViewOptions options;
    LineGrid grid;
    Ref<GameAudio> audio;
    Ref<SlotStrips> strips;
    /// The frames of the strips' cells, by reel and row of the answer.
    std::vector<std::vector<Ref<ImageAnimation>>> stripFrames;
    /// Over the dimmed reels, for the wins.
    WinCells winCells;
    /// The 27 ways, "Lines/Line0" on, and their amounts by the row of the middle reel.
    PayLines ways;
    Ref<Node> winDimOverlay;
    Ref<Label> phase1TotalWinText;
    std::vector<Tween> winTweens;
    RoutineHandle landingRun;
};

} // namespace Platform::Games::SL_DUKI
