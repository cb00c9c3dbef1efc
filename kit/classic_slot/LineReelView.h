#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/LineRecords.h"
#include "kit/reels/ReelView.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Classic {

/// The picture "symbol/N" of an id among so many; an unknown one shows as the first, with a warning unless `quiet`.
Sprite SymbolPicture(int id, int pictureCount, bool quiet = false);

/// What the card of a tapped symbol says of the scatter and the wild; the others show their pays.
struct SymbolCardTexts {
    std::string scatter, wild;
    /// The pays run from the longest run, one of every reel, down; otherwise from the shortest, at `minMatch`, up.
    bool paysLongestFirst = false;
};

/// The card of a symbol: its text where it is the scatter or the wild, otherwise a line for each of its pays at `bet`,
/// the longest run first ("X5   2.5").
Slot::CardContent SymbolCard(const SymbolInfo* symbol, double bet, int reelCount, const SymbolCardTexts& texts);

/// What a line slot's reels ask of the round.
struct LineViewRound {
    std::function<const GameConfig&()> config;
    std::function<SpinSpeed()> speed;
    std::function<bool()> isUnattended, featureTriggered;
};

/// A line slot's grid of reels about the middle of its area: reels so wide and so far apart, rows a pitch apart.
struct LineGrid {
    int reelCount = 5;
    int rowCount = 3;
    float reelWidth = 0, reelGap = 0, pitch = 0;

    /// Every reel with the gaps between them, by every row.
    constexpr Vec2 Size() const {
        return {float(reelCount) * (reelWidth + reelGap) - reelGap, float(rowCount) * pitch};
    }
    /// The middle of a cell, row 0 at the top.
    constexpr Vec2 CellCentre(int column, int row) const {
        return {(float(column) - float(reelCount - 1) / 2) * (reelWidth + reelGap),
                (float(rowCount - 1) / 2 - float(row)) * pitch};
    }
    /// The area "Reels" in `board`, of the grid's size.
    Node& AddArea(Node& board) const { return board.AddChild("Reels", {.size = Size()}); }
};

/// How a reel waits under its tension frame (`LineReelView::Tease`): at most so long, the tension loop fading out over
/// the end of it.
struct TeaseTiming {
    float seconds = 3;
    float fadeSeconds = 0.4f;
};

/// The rhythm of a two-phase win, in loops of a winning symbol.
struct TwoPhaseTiming {
    float loopSeconds = 1.5f;
    int phaseOneLoops = 2, triggerLoops = 1, lineLoops = 2, linePasses = 2;
    /// After the passes that draw the lines, every winning cell together; otherwise each line's cells in turn, without
    /// their drawings.
    bool lastStageAllCells = true;
    /// The lines follow one by one with their drawings until the next spin, rather than for `linePasses`.
    bool linesCycleEndlessly = false;
    /// Unattended, every run lasts so many loops; 0 keeps the counts above.
    int unattendedLoops = 0;
    /// From a run's cells being readied to their clock starting.
    float runStartDelay = 0;
};

/// The reels of a five-reel line slot, with the steps of its two-phase win. Phase 1 plays every winning cell at once
/// and then lets the round go on; unattended play, a feature trigger (with a shorter phase) or a win without lines ends
/// there. Otherwise each line follows with its drawing and amount for so many passes, and the cells go on until the
/// next spin. All cells of a run show one clock. A view gives the cells and drawings through the hooks.
class LineReelView : public ReelView {
public:
    LineViewRound round;

    /// Ends after phase 1, or after the trigger's loops; the rest goes on by itself.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) final;
    /// The scatter celebration: every scatter cell for so many loops, alone.
    virtual void AnimateAllScatters(int loopCount);
    /// The lines of the last win in turn again, as after its phase 1, unless a presentation runs; nothing after a
    /// spin without wins.
    void PlayWinLineCycle();
    /// The init has come: what depends on its config is laid out, and a grid shows until the first spin.
    virtual void OnConfigured() {}
    int ReelCount() const { return setup.reelCount; }

protected:
    /// The symbols are the pictures "symbol/0" and on, so many of them.
    LineReelView(TwoPhaseTiming timing, int pictureCount) : timing(timing), pictureCount(pictureCount) {}

    /// The image of a visible cell, row 0 at the top.
    virtual Image& ResultCell(int column, int row) const = 0;
    /// Puts a reel's strip back where it rests.
    virtual void RestReel(int column) = 0;

    /// The picture of an id; an unknown one shows as the first, with a warning.
    Sprite SymbolSprite(int id) const;
    /// Lays a reel's ids on its visible cells, top row first; a reel or a count that does not fit is refused.
    void SetResultSymbols(int column, const std::vector<int>& ids);
    /// For before the first spin: ids from `firstPaying` on, which pay and are none of them special.
    Matrix RandomPayingGrid(int firstPaying) const;
    /// Shows a matrix on reels that stand; false, and nothing done, while they turn.
    bool ShowStanding(const Matrix& matrix);
    /// Tells the round of a tap on a visible cell, row 0 at the top (`onSymbolTapped`): while the reels turn only
    /// where, otherwise what `TappedSymbol` finds there.
    void TapCell(int column, int row);
    /// A tap on a cell's image is a tap on the cell.
    void TakeTaps(Image& image, int column, int row);
    /// The symbol of a visible cell and its picture; none off the grid. By default the display matrix's, on
    /// `ResultCell`.
    virtual std::optional<SymbolTap> TappedSymbol(int column, int row) const;
    /// The id that the display matrix holds for a visible cell, row 0 at the top; none off it.
    std::optional<int> ShownId(int column, int row) const;

    /// Readies a cell (row × reels + reel) for a run shown for `lineId`, -1 for all lines together; false when it has
    /// nothing to play, and then it shows as it stands.
    virtual bool BeginWinCell(int position, int lineId) = 0;
    /// Seconds since the run began, and one loop's length.
    virtual void SetWinCellTime(int position, double elapsed, float loopSeconds) = 0;
    /// Puts a cell back on the grid; called for cells that were not begun too.
    virtual void EndWinCell(int position) = 0;
    /// One line's drawing and its amount; the other lines' are hidden first.
    virtual void ShowLinePresentation(const WinLine& line) = 0;
    virtual void HideLinePresentation() = 0;
    /// Phase 1 begins with these lines, and has ended, for what a view shows beside its cells.
    virtual void OnPhaseOneStarted(const std::vector<WinLine>&) {}
    virtual void OnPhaseOneEnded() {}

    /// Stops the presentation, ends every cell and hides the lines.
    void StopWinPresentation();
    /// The label row of a line's amount: its row on the centre reel by the pay line, else its first cell there, else
    /// its first cell's, within the grid.
    int WinAmountRow(const WinLine& line) const;
    /// The tension frames "Anticipation1" on, of the picture "tease" and this size, over every reel but the first at
    /// `reelX` of it; hidden.
    void BuildTeaseFrames(Node& area, const std::function<float(int)>& reelX, Vec2 size);
    /// The same over the reels of `grid`, each frame `margin` larger than its reel.
    void BuildTeaseFrames(Node& area, const LineGrid& grid, float margin);
    /// The tension frame of a reel from the second on.
    Node& TeaseFrame(int column) const { return *teaseFrames.at(column - 1); }
    /// Holds a reel from the second on under its tension frame, with the tension loop (`HoldTension`), for so many
    /// seconds while `holds` says and no `EndTeases` comes; `onShown` dresses the frame as it shows. Nothing when
    /// `holds` says no at once.
    Routine Tease(GameAudio& audio, int column, float seconds, float fadeSeconds, std::function<bool()> holds,
                  std::function<void(Node&)> onShown = {});
    bool IsTeasing(int column) const { return teasing.contains(column); }
    /// Ends every tease and hides the frames; the tension loop stops where one was on.
    void EndTeases(GameAudio& audio);
    /// Plays the tension loop while a reel waits: so many seconds of real time, fading over the last `fadeSeconds`,
    /// for as long as `holds` says.
    Routine HoldTension(GameAudio& audio, float seconds, float fadeSeconds, std::function<bool()> holds);

    TwoPhaseTiming timing;
    /// The display matrix's rows above the visible ones, for reels that land more rows than they show.
    int firstShownRow = 0;

private:
    Routine PlayTwoPhaseWinLines(std::vector<WinLine> lines, Future<bool> phaseOne);
    /// What follows phase 1 while the player waits: the lines in turn, then the last stage.
    Routine PlayWinLineCycleRoutine(std::vector<WinLine> lines);
    /// The loops of a run, unattended or not.
    int Loops(int attended) const;
    /// The cells for so many loops of one clock; endless keeps them going after, until the presentation stops.
    Routine AnimateWinPositions(std::vector<int> positions, int loops, int lineId, bool endless);
    int CellCount() const { return setup.reelCount * setup.rowCount; }

    RoutineHandle winRoutine;
    int pictureCount;
    /// Those of the last win, for `PlayWinLineCycle`.
    std::vector<WinLine> lastWinLines;
    std::vector<Ref<Node>> teaseFrames;
    std::set<int> teasing;
};

} // namespace Kit::Classic
