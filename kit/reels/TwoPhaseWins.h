#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/reels/ReelView.h"
#include "kit/reels/StripCell.h"
#include "kit/reels/StripOptions.h"

namespace Kit {

/// Pictures for win boxes, of which one is taken at random.
struct WinBoxSelector {
    /// None, with a warning, when there are none.
    Sprite GetRandomSprite() const;
    /// None, with a warning, for an index that is out of range.
    Sprite GetSprite(int index) const;

    std::vector<Sprite> sprites;
};

/// Presents wins on a grid of cells: first all of them with their total, then, while the game waits for the player, one
/// after another without end. It also highlights the symbols that trigger a feature. It plays the cue "win".
class TwoPhaseWins : public Component {
public:
    /// The total's label is built in `layer`.
    TwoPhaseWins(Node& layer, ReelView& reels, GameAudio& audio, StripWinOptions options);

    /// By flat position.
    void SetCells(std::vector<Ref<StripCell>> newCells) { cells = std::move(newCells); }
    StripCell& CellAt(int position) const { return *cells.at(position); }

    /// Ends with the first phase.
    Routine ShowWinLineAnimation(std::vector<WinLine> lines, WinShow show);
    /// The lines' cells once, boxed, as the presentation, with no total, no cue, no log and no turns after: a win that
    /// a feature's announcement shows beside its own sound. One pass when unattended. The boxes stay on until the next
    /// presentation or `KillWinTweens`.
    void ShowCellsOnce(std::vector<WinLine> lines, bool isUnattended);
    /// Ends the presentation and clears every cell.
    void KillWinTweens();

    // Each highlight replaces what was shown, and leaves its boxes on until the next spin.

    /// Only the symbol's frames, for `loopCount` times `winSymbolLoopDuration`.
    void AnimateAll(int symbolId, int loopCount);
    /// Boxes, without a sound.
    void BoxAll(int symbolId);
    /// The same with the frames; ends when they have looped so often.
    Routine BoxAndAnimateAll(int symbolId, int loops);
    /// One cell's frames, beside whatever else is shown.
    void AnimateSymbolSingleLoop(int position, int loopCount = 1);

    /// For a game that draws its lines: those that now show, and that none does any more.
    Event<std::vector<WinLine>> onLinesShown;
    Event<> onCleared;

private:
    Routine ShowTogether(std::vector<WinLine> lines, WinShow show);
    Routine ShowInTurn(std::vector<WinLine> lines, WinShow show);
    Routine ShowCells(std::vector<WinLine> lines, int loops);
    /// With a count-up it lasts as long as that, whatever the frames.
    Routine AnimateWinPositions(std::vector<WinLine> lines, int loops, const WinShow& show = {},
                                std::optional<Sprite> box = {});
    Routine CountUp(WinShow show);
    /// On the grid, or -1.
    int AmountCellOf(const WinLine& line) const;
    Sprite BoxFor(const WinLine& line);
    Routine PlayCovered(int loops, bool hasFrames = true);
    void Clear();
    bool IsOnGrid(int position) const { return position >= 0 && position < int(cells.size()); }
    int SymbolAt(int position) const;
    /// The name of the frames that the cell plays, "" for none.
    std::string FramesAt(int position) const;
    /// The cell's symbol under its frames, at that pace; false without any.
    bool CoverAt(int position, const FramePace& pace) const;
    bool CoverAt(int position) const { return CoverAt(position, options.winSymbolPace); }
    std::vector<int> PositionsOf(int symbolId) const;
    std::set<int> PositionsOf(const std::vector<WinLine>& lines) const;

    StripWinOptions options;
    Ref<ReelView> reels;
    Ref<GameAudio> audio;
    std::vector<Ref<StripCell>> cells;
    Ref<Node> total;
    Ref<Label> phase1TotalWinText;
    RoutineHandle presentation;
    Timer totalClear;
    WinBoxSelector boxes;
    /// The box of each line in turn, by its id, for one presentation.
    std::map<int, Sprite> lineBoxes;
};

} // namespace Kit
