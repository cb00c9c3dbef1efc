#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/LineReelView.h"
#include "kit/reels/StripMotion.h"
#include "kit/slot_client/SymbolInfoCard.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_DUKI {

/// The tuning of the reels: sizes and heights in pixels, times in seconds.
struct ViewOptions {
    Vec2 normalSymbolSize{335, 275};
    Vec2 bonusSymbolSize{350, 350};
    float symbolHeight = 275;
    float spinSpeed = 6000;
    float reelStartStagger = 0.08f;
    float reelStopStagger = 0.12f;
    float anticipationUpDistance = 20;
    float anticipationUpDuration = 0.12f;
    float stopEaseOvershoot = 0.9f;
    float stopDuration = 0.5f;
    float quickStopStagger = 0.06f;
    float quickStopOvershoot = 20;
    float quickStopDuration = 0.2f;
    float anticipationExtraTime = 2;
    float anticipationExtraTimeTurbo = 1;
    /// Symbols that one scroll pass travels.
    int bufferRowsAbove = 16;
    /// A stop's or a celebration's loop of a cell on its reel.
    float winSymbolLoopDuration = 1.5f;
    /// A winning cell plays its frames so many loops of their own, one unattended.
    float winFramesLoopDuration = 1;
    int winSymbolLoopCount = 3;
    float winLineBoxToAnimationDelay = 0.05f;
    float reelWidth = 350;
    float reelGap = 26;
};

/// Three reels that each land a block of five symbols: a buffer row above and below the three that show. A spin lifts
/// each strip, scrolls it through random symbols and drops the block from one symbol above; bonus symbols on the first
/// reels hold the later ones back. Wins show in two phases: every winning cell with the total, then, while the player
/// is idle, one way after the other with its drawing and amount, until the next spin.
class SlotView final : public LineReelView {
public:
    static constexpr int fillerCount = 16;
    static constexpr int wayCount = 27;

    static SlotView& Build(Node& board, GameAudio& audio, Slot::SymbolInfoCard& card, ViewOptions options = {});
    SlotView(Node& reels, GameAudio& audio, Slot::SymbolInfoCard& card, ViewOptions options);

    /// The win of the result that has come, for lines that add up to nothing.
    std::function<std::optional<double>()> resultWin = [] { return std::nullopt; };

    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    /// Every visible bonus symbol plays on its reel, for as many loops (0: until the next presentation).
    void AnimateAllScatters(int loopCount) override;

private:
    struct Cell {
        Ref<Image> image;
        Ref<ImageAnimation> animation;
    };
    struct Reel {
        Ref<Node> strip;
        std::vector<Ref<Image>> fillers;
        std::vector<Cell> block;
        Tween motion;
    };
    struct WayDrawing {
        Ref<Node> line;
        Ref<Label> amount;
    };

    void Start() override;
    void OnDestroy() override;
    void BuildReel(Node& area, int column);
    void BuildWays(Node& area);
    const GameConfig& Config() const { return static_cast<const GameConfig&>(round.config()); }
    int WildId() const { return Config().wildSymbolId; }
    int BonusId() const { return Config().scatterSymbolId; }
    int BlankId() const { return Config().blankSymbolId; }
    int ActiveRowStart() const;
    Vec2 CellCentre(int column, int row) const;
    void ApplySymbol(Image& image, int id) const;
    void SetReelSymbols(int column, const std::vector<int>& ids, bool isInitial);
    void StartContinuousLoop(int column);
    int ComputeAnticipationReel() const;
    Routine StopSpinSequence(bool quick);
    Routine StopSingleReel(int column, float delay, bool quick);
    void PlayStopAnimationsForColumn(int column);
    void AnimateCell(int column, int row, int loops);
    Image& ResultCell(int column, int row) const override {
        return *reels.at(column).block.at(ActiveRowStart() + row).image;
    }
    void RestReel(int column) override { reels.at(column).strip->SetY(0); }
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
    void HideLinePresentation() override;
    void KillWinTweens();
    /// The card of a visible cell's symbol; the blank has none.
    void OnSymbolClicked(int column, int row) override;

    ViewOptions options;
    Ref<GameAudio> audio;
    std::vector<Reel> reels;
    /// Over the visible cells, by reel and row, for the wins.
    std::vector<std::vector<Cell>> overlay;
    std::vector<WayDrawing> ways;
    Ref<Node> winDimOverlay, winAnimationLayer;
    Ref<Label> phase1TotalWinText;
    std::vector<Tween> winTweens;
    int anticipationReelIndex = -1;
};

} // namespace Platform::Games::SL_DUKI
