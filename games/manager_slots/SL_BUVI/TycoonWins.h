#pragma once

#include "Messages.h"
#include "kit/slot_manager/WinCells.h"
#include "kit/slot_manager/WinLines.h"

namespace Platform::Games::SL_BUVI {

/// A winning cell gets a frame and its symbol's animation, the others are dimmed. The multiplier symbol plays the
/// frames of the multiplier that its die gave, and a tycoon that the golden change turned red plays red.
class TycoonWins : public Managed::WinLines {
public:
    TycoonWins(Node& board, Managed::Reels& reels, GameAudio& audio);

    void PlayWinSound(const Managed::Outcome&) override { audio->Play("winLineIntro"); }
    void ResetOverlays() override;

    /// What the next presentation needs of its result.
    void SetResult(const Payload& payload, std::set<std::pair<int, int>> redTycoons);
    /// Dims every cell, or none.
    void SetOverlaysVisible(bool visible);

    /// The picture over a cell that shows its animations, and its frame player.
    Image& WinImage(Cell cell) const { return cells.Picture(cell); }
    ImageAnimation& WinAnimation(Cell cell) const { return cells.Animation(cell); }
    const Managed::WinCells& Cells() const { return cells; }
    /// Shows the animation of a symbol over its cell, in place of its picture.
    void PlaySymbol(Cell cell, int symbolId);
    void StopSymbol(Cell cell);

    static float AnimationScale(int symbolId);
    static float AnimationSpeed(int symbolId);

private:
    void PlayWinSymbolAnimation(Cell cell, int symbolId) override;
    void SetAside(Cell cell) override;
    void ResetCell(Cell cell) override;
    void CarryOver(Cell cell) override;
    std::optional<int> LineRow(int lineIndex) const override;
    double CombinedAmount(const Managed::Outcome&) const override { return linesWinAmount; }

    Managed::WinCells cells;
    std::vector<MagicDiceMultiplier> dice;
    std::set<std::pair<int, int>> redTycoons;
    double linesWinAmount = 0;
};

/// The frames "multiplier/N-win" for 2, 4, 6 and 8, and those of 1 for any other multiplier.
std::string MultiplierName(int multiplier);

} // namespace Platform::Games::SL_BUVI
