#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_manager/Reels.h"

namespace Kit::Managed {

/// The row on which a pay line crosses the middle reel; nothing for a line that the table lacks.
std::optional<int> GetPerLineWinIndex(int lineIndex);

/// The pace and the amounts of a win presentation: all lines together, then one after another. A game derives from
/// it to give the cells and lines their look. The hooks get only cells and ids that the reels have.
class WinLines : public Component {
public:
    /// Shows every line, and the round's win over them. The caller holds it for `highlightDuration`.
    void ShowCombinedWinLinesHighlight(const Outcome& outcome);
    /// Cycles through the lines of the last highlight until it is stopped.
    void StartWinLinesLoop();
    /// Cycles through these lines, with no highlight of them all before.
    void StartWinLinesLoop(const Outcome& outcome);
    void StopWinLinesLoop();
    /// Leaves the bare reels.
    virtual void ResetOverlays();
    /// Animates every cell that holds the symbol.
    void PlaySymbolAnimations(const SymbolGrid& grid, int symbolId);
    /// As a presentation starts.
    virtual void PlayWinSound(const Outcome& outcome) = 0;

    static constexpr float highlightDuration = 3;
    static constexpr float lineDuration = 2.4f;
    /// The highlight of all lines shows the round's amount over them.
    bool showsCombinedAmount = true;

protected:
    /// The amounts are built in `amounts`, which lies on the board over everything else.
    WinLines(Node& amounts, Reels& reels, GameAudio& audio);

    virtual void PlayWinSymbolAnimation(Cell cell, int symbolId) = 0;
    /// The cell is outside the win that is shown.
    virtual void SetAside(Cell cell) { ResetCell(cell); }
    /// The cell is as it is without any presentation.
    virtual void ResetCell(Cell cell) = 0;
    /// The cell was in the line before too, and goes on animating.
    virtual void CarryOver(Cell) {}
    /// These lines alone are shown now.
    virtual void ShowLines(std::span<const LineWin>) {}
    /// The row of the middle reel whose amount a line shows, or none.
    virtual std::optional<int> LineRow(int lineIndex) const { return GetPerLineWinIndex(lineIndex); }
    /// What the highlight of all lines shows over them.
    virtual double CombinedAmount(const Outcome& outcome) const { return outcome.wins.winAmount; }
    virtual void OnLineHighlighted(const LineWin&, const SymbolGrid&) {}

    Ref<Reels> reels;
    Ref<GameAudio> audio;
    /// How long each line of the loop shows.
    float lineSeconds = lineDuration;

private:
    Routine LoopWinLines();
    void ShowLine(const LineWin& line, const std::vector<Cell>& previous);
    void Animate(Cell cell, std::optional<int> symbolId);
    void ResetWinAnimations();
    void HideAmounts();

    Ref<Label> winAmountBigText;
    std::vector<Ref<Label>> lineWinTexts;
    Outcome shown;
    RoutineHandle winLinesLoop;
};

} // namespace Kit::Managed
