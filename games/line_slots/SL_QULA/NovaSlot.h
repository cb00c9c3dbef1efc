#pragma once

#include "Messages.h"
#include "WinShow.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_QULA {

/// What the nova's round works beside the template's cabinet.
struct NovaParts {
    Ref<WinShow> show;
    /// Over each cell, "Cell{reel}_{row}", shown to dim it.
    Ref<Node> dims;
    /// Where the line amounts fly, in the reels' units.
    Ref<Node> amounts;
    /// Over reels 1 to 3: the rainbow that turns a reel wild in the flare.
    std::array<Ref<Image>, 3> rainbows;
    /// Over the middle reel's cells, top first: the stack of Sevens or Bars.
    std::array<Ref<Node>, 3> stack;
    /// Filled by the bet's step.
    Ref<Image> gauge;
    Ref<Button> NormalSpinSpeed_Button, FastSpinSpeed_Button;
    Ref<Button> LineBetPlus_Button, LineBetMinus_Button;
    /// One paytable text for each symbol, in the server's order.
    std::vector<Ref<Label>> SymbolsText;
};

/// The nova's round: curved lines drawn in their first symbol's colour with their amounts flying along them, combos,
/// a big win over a cycling overlay, the stack of the middle reel, and the flare: special spins that the server sends
/// with the result that starts them, in which a wild on reels 1 to 3 holds its whole reel wild. Every manual win is
/// offered to the server's double-up.
class NovaSlot : public SlotBehaviour {
public:
    NovaSlot(const Cabinet& cabinet, SlotOptions options, NovaParts parts);

    enum SymbolId { seven = 5, bar = 6, wild = 7 };

private:
    void Awake() override;

    struct Bets : BetsOf<NovaSlot> {
        using BetsOf::BetsOf;
        void RefreshPays() override;
        void FillPays();
        void ChangeBet(bool IncDec) override;
        /// Only between rounds and outside free spins, so that a balance that the server sends meanwhile opens no
        /// low-balance popup.
        void CompareBalance() override;
    };

    Routine Round() override;

    struct ReelSteps : ReelsOf<NovaSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        Routine StopReel(int reel) override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<NovaSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
        /// A winning gem's effect plays once over it, and the cell then shows its symbol again; a Seven or a Bar has
        /// none.
        void StartGameAnimation(Cell cell) override;
    };

    Routine Tail() override;
    void UpdateGambleResult(double newBalance, double newWinAmount) override;

    void UpdateSpinSpeedButtons() const;
    bool IsHeld(int reel) const;
    /// The board that this spin shows: the result's, or the flare's next.
    void TakeBoard();
    Routine FreeSpinSequence(int spins);

    /// The flare's boards, after its first, are the run.
    struct Runs : RunsOf<NovaSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
    };
    /// Every half second at rest, a cell at random: a Seven or a Bar there shines once.
    Routine AnimationLoop();
    Routine BaseAnimation(Cell cell);

    // The presentation (WinLines.cpp)
    /// The whole presentation of one board.
    Routine PresentBoard(Board board);
    bool HasMiddleStack() const;
    Routine ExpandWilds();
    Routine TurnWild(Cell cell);
    bool HasWinningEffect(int symbol) const;
    Routine WinningEffect(Cell cell, int index);
    void ResetWinningEffects();
    std::vector<Cell> WinningCells() const;
    std::vector<Cell> GetWinCoordinates(const NovaWin& win) const;
    Routine PlayPayoutLine(const NovaWin& win);
    Routine PlayWinAmounts(double amount, int repeatCount, std::vector<Vec2> path, Color color);
    Routine AnimateWinAmount(std::string text, std::vector<Vec2> path, Color color);
    void FadeOutImages() const;
    void LightCell(Cell cell) const;
    void WinningsTextAnimation(double amount);
    void TriggerHugeWinAnimation(double amount);
    void ForceResetReelVisuals();

    NovaParts parts;
    /// The spin's own board, the flare's boards, and whether it starts the flare, as the answer gave them.
    Board answered;
    std::vector<Board> novaFlareFreeSpins;
    bool startsFlare = false;
    /// On the reels now.
    Board shown;
    bool isNovaFlare = false;
    int freeSpinIndex = 0;
    std::vector<int> NovaFlareColumns;
    /// The player started this round, so its win is offered.
    bool isManualRound = false;
    RoutineHandle PaylinesRoutine, BaseAnimationRoutine;
    std::vector<RoutineHandle> RainbowRotationRoutines;
    /// The winning effects under way, one a cell (row by row); the cell whose effect started last, and whether that
    /// one has shown its last frame.
    std::vector<RoutineHandle> WinningEffects;
    int lastEffect = -1;
    bool lastEffectShown = false;
    Tween WinCount;
};

/// "100x\n50x\n20x" for five, four and three of a kind. A multiplier of 0 leaves its line out, so a text without
/// the first starts with a break.
std::string PayoutText(const Symbol& symbol);
/// A symbol's line and amount colour.
Color GetPayoutLineColor(int symbol);
/// The amount for each cell of a line, truncated to thousandths.
double AmountPerCell(double amount, int cells);

} // namespace Platform::Games::SL_QULA
