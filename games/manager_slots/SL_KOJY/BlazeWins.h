#pragma once

#include "Messages.h"
#include "kit/slot_manager/WinCells.h"
#include "kit/slot_manager/WinLines.h"

namespace Platform::Games::SL_KOJY {

/// A winning cell gets a frame and its symbol's animation over its picture, the others are dimmed; a line of the
/// cycle is drawn across the reels, with its number lit beside them.
class BlazeWins : public Managed::WinLines {
public:
    BlazeWins(Node& board, Managed::Reels& reels, GameAudio& audio);

    void PlayWinSound(const Managed::Outcome&) override { audio->Play("winLineIntro"); }
    void ResetOverlays() override;
    /// Draws the lines and their numbers from the first table that has any: they stand for the scene's own pictures,
    /// which a later init's table leaves as they are.
    void SetPayLines(const std::vector<std::vector<int>>& lines);
    /// Every cell of the symbol animates, the others are dimmed.
    void Highlight(const Managed::SymbolGrid& grid, int symbolId);
    /// Hides the animations over the cells.
    void HideWinAnimations();

private:
    void PlayWinSymbolAnimation(Cell cell, int symbolId) override;
    void PlaySymbol(Cell cell, int symbolId, float speed);
    void SetAside(Cell cell) override;
    void ResetCell(Cell cell) override;
    void ShowLines(std::span<const Managed::LineWin> lines) override;
    void OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid& grid) override;
    std::optional<int> LineRow(int lineIndex) const override;

    Managed::WinCells cells;
    Ref<Node> lineLayer;
    std::vector<Ref<Node>> payLines, PayBlockHighlights;
};

} // namespace Platform::Games::SL_KOJY
