#pragma once

#include "Messages.h"
#include "kit/slot_manager/WinCells.h"
#include "kit/slot_manager/WinLines.h"

namespace Platform::Games::SL_ZEXA {

/// Plays a sequence of the bundle on an image at one of this game's speeds: each frame shows for (frames / 24 /
/// `speed`) seconds; without a speed, at the rate it was drawn for. A run that does not loop ends on its last frame;
/// `UntilDone` waits for it.
ImageAnimation& PlayOn(Image& image, std::string_view sequence, std::optional<float> speed, bool loop);

/// What each result cell of the reels carries beside its symbol: the moon's value or tier, riding on the symbol, and
/// over the reels its boost mark. The dimming and the win frame are the template's `WinCells`.
struct ResultCell {
    Ref<Label> valueText;
    Ref<Image> labelImage;
    Ref<Image> boostMark;
};

class ReelCells : public Component {
public:
    ReelCells(Node& board, Managed::Reels& reels);

    ResultCell& At(Cell cell) { return cells.at(reels->IndexOf(cell)); }
    /// The dimming, which is also where a boost blast lands, and the win frame.
    const Managed::WinCells& Wins() const { return wins; }
    /// Empties the value and hides the tier of a cell.
    void ClearLabel(Cell cell);
    void ShowValue(Cell cell, double value);
    void ShowTier(Cell cell, const std::string& sprite);
    /// The value a cell shows, 0 for none.
    double ValueOf(Cell cell);
    Managed::Reels& GetReels() const { return *reels; }
    const std::vector<Cell>& Cells() const { return order; }
    /// Reel by reel, top to bottom.
    std::vector<Cell> ReelOrder() const;

private:
    Ref<Managed::Reels> reels;
    Managed::WinCells wins;
    std::vector<ResultCell> cells;
    std::vector<Cell> order;
};

/// Line wins: every cell dimmed but the winning ones, which are framed and animated, until the next spin.
class PayLineManager : public Managed::WinLines {
public:
    PayLineManager(Node& board, Managed::Reels& reels, ReelCells& cells, GameAudio& audio);

    void DisplayWinningLines(const std::vector<LineWin>& lines, const Managed::SymbolGrid& grid);
    void ResetOverlays() override;
    void PlayWinSound(const Managed::Outcome&) override {}

    bool isDisplayingWinningLines = false;

private:
    void PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) override;
    void ResetCell(Managed::Cell cell) override;

    Ref<ReelCells> cells;
};

} // namespace Platform::Games::SL_ZEXA
