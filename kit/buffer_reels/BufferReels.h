#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/buffer_reels/BufferReelOptions.h"
#include "kit/buffer_reels/ReelGlows.h"
#include "kit/reels/ReelView.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit {

class WinPresenter;

/// Five reels, each one strip of buffer rows stacked over the visible rows. A spin slides the strip down by the
/// buffer's height over and over, without swapping any picture; symbols are written only when the spin starts (the
/// buffer gets fillers) and when a reel stops (the window gets the result, the buffer fresh fillers).
///
///     BufferReels& reels = BufferReels::Build(*client.board, *client.audio, options);
///     MyReels& reels = BufferReels::Build<MyReels>(*client.board, *client.audio, options);
///
/// It takes "symbol/ID" and "fx/glow", and plays "spin-loop", "reel-stop", "anticipation" and "trigger-land". A game
/// that shows its wins itself keeps the reels on a component of its own view (`presentsWins` off):
///
///     Node& area = board.AddChild("Reels", {.size = options.WindowSize()});
///     BufferReels& reels = area.Add<BufferReels>(area, audio, options);
class BufferReels : public ReelView {
public:
    template <class Reels = BufferReels>
    static Reels& Build(Node& parent, GameAudio& audio, const BufferReelOptions& options = {}) {
        Node& area = parent.AddChild("Reels", {.size = options.WindowSize()});
        return area.Add<Reels>(area, audio, options);
    }
    BufferReels(Node& area, GameAudio& audio, const BufferReelOptions& options);

    void SetInitialMatrix(const Matrix& matrix) override;
    /// Every reel at the same moment with `together`, as in free games.
    void StartSpin() override { StartSpin(startsTogether); }
    void StartSpin(bool together);
    /// Every reel of the next spins starts at once.
    bool startsTogether = false;
    Routine Land(Matrix matrix, Landing landing) override;
    /// Only with `presentsWins`.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    /// The wins that autoplay passed over are walked line by line, after the first phase when that still runs.
    void OnAutoPlayStopped() override;
    /// The walk over the wins waits for it to end (`WinPresenter::walkWaitsFor`); only with `presentsWins`.
    void HoldWalkFor(std::function<Routine()> hold);
    /// No figure of the wins shows over the reels while it says so (`WinPresenter::hidesFigures`).
    void HideFiguresWhile(std::function<bool()> hides);
    /// Clears the presentation and every hidden cell, and shows the matrix at rest.
    void RestoreBoard(const Matrix& matrix);
    /// Turns one reel again, the others at rest, for `seconds` or until `StopRespin`, and lands it on `ids`. Ends
    /// once it has landed; at once when the reels turn or `ids` is not a whole reel.
    Routine RespinReel(int column, std::vector<int> ids, float seconds, Landing landing);
    /// Lands the respun reel at once, quickly.
    void StopRespin() { respinStopRequested = true; }
    /// While a feature plays over the board, taps on its cells tell of nothing.
    void SetSymbolTapsBlocked(bool blocked) { symbolTapsBlocked = blocked; }

    void SetFillerRules(FillerRules rules);
    /// Hides the reels' strips, for a feature that lays cells of its own over them.
    void SetColumnReelsVisible(bool visible);
    void SetAnticipation(AnticipationRule rule) { anticipation = rule; }
    /// Selects the free games' fillers.
    bool useFreeGamesFiller = false;

    /// Only with `presentsWins`.
    WinPresenter& Wins() const { return *wins; }
    int ReelCount() const { return options.reelCount; }
    int RowCount() const { return options.rowCount; }
    /// From the centre of the window to that of a cell.
    Vec2 PositionOf(int column, int row) const;
    Image& DisplayImage(int column, int row) const { return *reels.at(column).display.at(row); }
    /// What a reel slides; at rest at 0.
    Node& StripOf(int column) const { return *reels.at(column).strip; }
    Sprite GetSymbolSprite(int id) const;
    /// Puts the symbol's picture at its size on the image, on the strips and the wins alike.
    virtual void ApplySymbol(Image& image, int id) const;
    /// A winning cell's copy as the wins draw it, and the frames that it plays: by default the symbol and its
    /// "win/ID" sequence.
    virtual void WriteWinCell(int /*column*/, int /*row*/, Image& image, int id) const { ApplySymbol(image, id); }
    virtual Frames WinFrames(int column, int row, int id) const;
    /// The frames of a stack of so many winning `id`s in a reel, with `stackSequences`: by default its "NAME/HEIGHT"
    /// sequence at the rate that it was drawn for.
    virtual Frames StackFrames(int column, int height, int id) const;
    const BufferReelOptions& Options() const { return options; }
    /// The reels that the stop under way holds back, by the rule.
    const std::set<int>& AnticipatedReels() const { return anticipatedReels; }

protected:
    /// The reels to hold back for a result; by default those of `AnticipationRule`.
    virtual std::set<int> ComputeAnticipatedReels(const Matrix& result) const;
    /// By `FillerRules`, built once for each reel.
    virtual const std::vector<int>& FillerIds(int column);
    /// As the reels begin to turn, after the wins are cleared.
    virtual void OnSpinStart() {}
    /// As a spin or a respin starts: `spinCue`, unless another part of the game starts it.
    virtual void PlaySpinCue() { audio->Play(options.spinCue); }
    /// As a visible cell gets its symbol, at the start matrix and at each stop.
    virtual void OnCellWritten(int column, int row, Image& image, int id);
    /// As a reel begins to land: its sound, and the trigger symbol's.
    virtual void OnReelStopping(int column);
    /// A reel is held for anticipation after the one that landed; by default the cue starts with the first of them
    /// (`anticipationReplays`: with each of them whose cue has played out).
    virtual void PlayAnticipation();
    /// Once it has settled.
    virtual void OnReelLanded(int /*column*/) {}

    void OnDestroy() override;

    const BufferReelOptions options;
    const Ref<GameAudio> audio;
    AnticipationRule anticipation;

private:
    struct Reel {
        Ref<Node> strip;
        std::vector<Ref<Image>> display, buffer;
        Tween motion;
    };

    void BuildReel(int column);
    void WriteReel(int column, bool isInitial);
    void StartCycle(int column, float delay);
    float Hold(Landing landing) const;
    Routine StopSpinSequence(Landing landing);
    Routine StopSingleReel(int column, float delay, Landing landing);
    /// Turns the next reel's glow and the cue on when that reel is held.
    void AnticipateAfter(int column);
    void KillAllTweens();
    bool IsWhole(const Matrix& matrix) const;
    bool IsTriggerOn(int column) const;

    Ref<Node> window;
    std::vector<Reel> reels;
    ReelGlows glows;
    Ref<WinPresenter> wins;
    FillerRules fillerRules;
    std::optional<std::array<std::vector<std::vector<int>>, 2>> fillers;
    std::set<int> anticipatedReels;
    int landedReels = 0;
    bool isAnticipating = false;
    bool respinStopRequested = false;
    bool symbolTapsBlocked = false;
    RoutineHandle stopping;
};

} // namespace Kit
