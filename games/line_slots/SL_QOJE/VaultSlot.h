#pragma once

#include "PayLineManager.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_QOJE {

/// The parts of the scene that the vault's round works beside the template's controls.
struct VaultBoards {
    /// "GOOD LUCK!" while the reels turn, then what the round won.
    Ref<Label> bottomBar;
    /// During free spins: a diamond icon for each one collected, and the multiplier they give.
    Ref<Node> FSTopBar;
    std::vector<Ref<Node>> TopDiamondImages;
    Ref<Label> multiplierNo_Text;
    /// The run's total so far.
    Ref<Node> FSWinningsBoard;
    Ref<Label> FSTotalWinnnings_Text;
    /// The diamond that flies from the reels to the top bar, resting hidden at its middle point.
    Ref<Node> DiamondImageAnimation;
    Ref<Node> DummyDiamondDestination_Transform;
    /// Over each cell, by reel and then row: a veil that dims it, and the block that marks it as part of a win.
    std::vector<Ref<Image>> cellShades, cellBlocks;
    /// The paytable's diamond table, in two column pairs.
    Ref<Label> numberOfDiamonds_Text, multiplier_Text, numberOfDiamonds2_Text, multiplier2_Text;
};

/// The vault's round. The server names the reels of each winning line, and the round shows them itself: all winning
/// cells at once, then line after line, endlessly, while the rest of the grid is dimmed. A win that the gold bar
/// doubled opens the double-pay popup. Free spins are played by the client, as many as the trigger awards; diamonds
/// that the server counts during them fly to the top bar, which shows the multiplier.
class VaultSlot : public SlotBehaviour {
public:
    VaultSlot(const Cabinet& cabinet, SlotOptions options, PayLineManager& paylines, VaultBoards boards);

    /// Ends the cycle of the win lines and takes the lines and the dimming away.
    void StopLoopCoroutine();

private:
    struct Bets : BetsOf<VaultSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<VaultSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
    };

    struct Lines : LinesOf<VaultSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    Routine Tail() override;
    Routine EndFailedRound() override;

    /// A trigger starts the vault's own run (`FreeSpinRun`), whose board shows the spins left alone.
    struct Runs : RunsOf<VaultSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
        void ShowFreeSpinsLeft(int left, int /*total*/) override;
    };

    // Wins
    void ToggleSymbolsBlack(bool on);
    void Highlight(Cell cell, Color block);
    Routine WinningLines();
    Routine LineLoop();
    void DrawWin(const LineWin& win);
    void CheckWinAudio() const;
    Routine CheckWinPopups();

    // Free spins and diamonds
    Routine FreeSpinSymbolLoop();
    Routine FreeSpinRun(int spins);
    void FreeSpinBoardToggle(bool on);
    /// The run's total, in the win popup under a title of its own.
    Routine OpenFSTotalWin(double amount);
    Routine DiamondStep();
    Routine DiamondAnimation(Cell from, int count, int multiplier);
    void LightDiamonds(int count, int multiplier);
    void ShowDiamondTable();

    Ref<PayLineManager> paylines;
    VaultBoards boards;
    VaultResult vault;
    RoutineHandle loopLinesCoroutine;
    bool winningsAnimation = false;
    int diamondCount = 0;
    int freeSpinMultiplier = 0;
    double FSpayout = 0;
    double totalFSwin = 0;
};

} // namespace Platform::Games::SL_QOJE
