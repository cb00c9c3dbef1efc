#pragma once

#include "Messages.h"
#include "kit/slot_manager/WinLines.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_FUVI {

/// Where a rig stands in its cell: its scale, and how far its box is pushed in from the left and the top.
struct AnimLayout {
    float scale = 1;
    float left = 0;
    float top = 0;
};

/// The layers over the reels, from back to front.
struct WinLayers {
    explicit WinLayers(Node& board);

    Ref<Node> overlays, symbols, frames, lines, blasts, amounts;
};

/// The explosions, and wins in rigs and frames with every other cell dimmed. A cell that has exploded stays wild, in
/// the look of its explosion, until the next round.
class ExplodingWins : public Managed::WinLines {
public:
    ExplodingWins(const WinLayers& layers, Managed::Reels& reels, GameAudio& audio);

    /// Draws the pay lines that the init names.
    void SetPayLines(const std::vector<std::vector<int>>& lines);
    Routine PlayWildExplosions(std::vector<Explosion> explosions);
    void ResetOverlays() override;
    void PlayWinSound(const Managed::Outcome& outcome) override;
    /// The cell has exploded into a wild, or been turned into one, in this round.
    bool IsWild(Cell cell) const { return reels->Has(cell) && cells.at(reels->IndexOf(cell)).wildLook; }

private:
    struct CellLook {
        Ref<Node> overlay;
        Ref<ImageAnimation> winFrame;
        Ref<SkeletalAnimController> animation, blast;
        /// Empty unless the cell is wild.
        Rig wildLook;
    };

    void PlayWinSymbolAnimation(Cell cell, int symbolId) override;
    void SetAside(Cell cell) override;
    void ResetCell(Cell cell) override;
    void CarryOver(Cell cell) override { LookOf(cell).winFrame->StartAnimation(); }
    void ShowLines(std::span<const Managed::LineWin> lines) override;
    void OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid& grid) override;

    CellLook& LookOf(Cell cell) { return cells.at(reels->IndexOf(cell)); }
    /// Puts the symbol's own rig in place of the cell's picture.
    SkeletalAnimController& SwapInSymbolRig(Cell cell, int symbolId);
    void SetWildCell(Cell cell, const Rig& look);
    void HideBlastAnimations();

    Ref<Node> lineLayer;
    std::vector<CellLook> cells;
    std::vector<Ref<Polyline>> winLines;
};

} // namespace Platform::Games::SL_FUVI
