#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/buffer_reels/BufferReelOptions.h"
#include "kit/reels/ReelView.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

class BufferReels;

/// Shows the wins of `BufferReels` in two phases: every winning cell at once, after which the round goes on; then,
/// unless the rounds run by themselves, each win in turn with its amount on its row of the middle reel, and at last
/// every winning cell looping until the next spin. Winning cells are copies over the board, so the strips never
/// change. It plays "win".
class WinPresenter : public Component {
public:
    WinPresenter(Node& area, BufferReels& reels, GameAudio& audio, WinPresenterOptions options);

    /// Ends with the first phase; at once without lines. With `unattended` the board is cleared after it, unless a
    /// walk is asked for meanwhile.
    Routine Present(std::vector<WinLine> lines, bool unattended);
    /// The walk over the last wins: after the first phase when that still runs, otherwise now.
    void PlayWinLineCycle();
    /// Loops every cell that shows the symbol, scatters too, under the dim when `dims`.
    void LoopSymbolCells(int symbolId, bool dims = false);
    /// Plays every cell that shows the symbol under the dim, a celebration: one pass with `once`, else `loops` loop
    /// times (0: until the next clear). The cells stay shown until the next clear.
    void CelebrateSymbolCells(int symbolId, int loops, bool once);
    /// Cells whose animation plays now.
    int PlayingCells() const;
    /// Loops the cells given, scatters too, under the dim when `dims`.
    void LoopCells(const std::vector<int>& cells, bool dims = false);
    /// Hidden until the next spin or board restore, through every clear.
    void KeepCellsHidden(const std::vector<int>& cells);
    /// Hidden until the next clear.
    void SetCellsHidden(const std::vector<int>& cells);
    /// Forgets the last wins and clears everything.
    void ClearWinPresentation();
    /// At a spin or a board restore.
    void ForgetHiddenCells() { keptHiddenCells.clear(); }
    /// Dims the board for a step before the wins (a reveal) and holds the dim: every clear keeps it, until the wins
    /// give it up (`ReleaseHeldDim`: a presentation without lines, or one that ends without its walk) or the next spin
    /// clears it. Nothing holds it unless this is called.
    void HoldDim();
    void ReleaseHeldDim();
    /// Hides the dim unless a step or a feature holds it.
    void HideWinDim();
    /// A feature's own hold of the same dim: shown while held, and on release hidden unless a step holds it.
    void SetFeatureDim(bool held);
    /// As a spin starts: no hold is left, and the dim goes.
    void ClearDim();
    bool IsDimHeld() const { return dimHeld; }
    void SetPaylines(std::vector<std::vector<int>> lines) { options.paylines = std::move(lines); }
    /// Symbols that the win cells leave out.
    std::function<bool(int symbolId)> isScatter = [](int) { return false; };
    /// The symbol whose runs stack, with `stackSequences`.
    int stackSymbolId = -1;
    /// The wild whose first winning cell plays `wildCue`.
    int wildSymbolId = -1;
    /// The cells that a stack covers now.
    const std::set<int>& StackedCells() const { return pinnedStackCells; }
    /// What the walk waits for before its first line, with every winning cell looping meanwhile: a big win's
    /// celebration, so that no line's amount stands over the reels beside the popup's.
    std::function<Routine()> walkWaitsFor = {};
    /// While it says so (a big win's popup is up), neither the total nor a line's amount shows over the reels.
    std::function<bool()> hidesFigures = {};
    /// The total shown when the wins' amounts add up to nothing, with `showsTotal`.
    std::function<double()> fallbackTotal = [] { return 0.0; };

    bool IsPresenting() const { return bool(presentation); }
    const std::vector<WinLine>& LastWins() const { return lastWinLines; }
    /// The amount label of a row, for a look.
    Label& AmountLabel(int row) const { return amounts.at(row).GetLabel(); }

    void LateUpdate() override;

private:
    struct Cell {
        Ref<Image> image;
        Ref<ImageAnimation> animation;
        Ref<Image> box;
        Ref<ImageAnimation> boxAnimation;
    };

    struct Stack {
        Ref<Image> image;
        Ref<ImageAnimation> animation;
    };

    /// Draws the runs of winning wilds as stacks and takes their cells out of `positions`.
    void ShowWildStacks(std::set<int>& positions);
    void FadeOutWildStacks();
    Routine PlayTwoPhase(std::vector<WinLine> lines, bool unattended);
    Routine Walk(std::vector<WinLine> lines, double total);
    Routine Animate(std::set<int> positions, int passes, bool scatters, bool dims, bool announcesWilds = false);
    Routine Celebrate(std::set<int> positions, int loops, bool once);
    void ShowLineAmount(const WinLine& line);
    void ShowPayline(const WinLine& line);
    void ShowTotal(double amount);
    void HideTotal();
    Routine WaitForTotalBurst();
    void Clear(bool stopsRoutine);
    std::set<int> PositionsOf(const std::vector<WinLine>& lines) const;
    int SymbolAt(int position) const;

    WinPresenterOptions options;
    Ref<BufferReels> reels;
    Ref<GameAudio> audio;
    Ref<Node> dim, layer;
    std::vector<Cell> cells;
    std::vector<SpriteDigits> amounts;
    SpriteDigits total;
    Ref<Image> burst;
    Ref<Polyline> payline;
    Ref<ImageAnimation> burstAnimation;
    std::vector<WinLine> lastWinLines;
    std::set<int> keptHiddenCells, pinnedStackCells;
    std::vector<Stack> stacks;
    RoutineHandle presentation;
    /// The winning cells' loop while the walk waits.
    RoutineHandle heldLoop;
    bool lineWalkRequested = false;
    bool phaseOneEnded = false;
    bool dimHeld = false;
    bool featureDimHeld = false;
};

/// An amount as the glyph labels show it: two decimals, no grouping.
std::string MoneyText(double amount);

} // namespace Kit
