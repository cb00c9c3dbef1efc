/*
 * Dresses the result cells of the reels with values, tiers and boost marks, and plays the line
 * wins over them. ReelCells keeps one ResultCell for each cell and owns the WinCells overlay;
 * PayLineManager borrows that overlay to dim, frame and animate the winning cells, and ResetCell
 * undoes what it changed. The text of a value label is also the only store of that value here,
 * which ValueOf reads back.
 */
#include "ReelCells.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Platform::Games::SL_ZEXA {
namespace {

constexpr float borderSpeed = 25;
constexpr float winSpeed = 50;
constexpr float wildWinSpeed = 31;
constexpr float wildBorderScale = 1.2f;
// A factor of 1.5 on the wild's resting scale: a wild that rests at 1.12 plays its win at 1.68.
constexpr float wildWinScale = 2.1f / 1.4f;
const Vec2 wildOffset{0, -10};

} // namespace

// Switches the node on before loading, so callers may pass a hidden image. The returned animation
// is what they wait on.
ImageAnimation& PlayOn(Image& image, std::string_view sequence, std::optional<float> speed, bool loop) {
    ImageAnimation& frames = ImageAnimation::Of(image);
    image.GetNode().SetActive(true);
    frames.Load(sequence, speed, loop);
    return frames;
}

ReelCells::ReelCells(Node& board, Managed::Reels& strips)
    : reels(strips), wins(board, strips, Color::Black.WithAlpha(0.55f)) {
    Node& decor = board.AddChild("CellDecor");
    const Vec2 size = strips.Options().cell;
    for (const Cell cell : strips.Cells()) order.push_back(cell);
    // Sized before the loop because entries are placed by IndexOf, not in the order of the walk.
    cells.resize(order.size());
    for (const Cell cell : order) {
        ResultCell& parts = cells[strips.IndexOf(cell)];
        parts.boostMark = Picture(decor, fmt::format("BoostMark{}{}", cell.row, cell.col),
                                  {.at = strips.CentreOf(cell), .size = size * 0.95f, .sprite = "boost-mark"});
        parts.boostMark->GetNode().SetActive(false);

        // The labels ride on the symbol, so that they turn in with it.
        Node& symbol = strips.ResultImage(cell);
        parts.valueText = Managed::AmountLabel(symbol, "Value", {0, -46}, {size.x * 0.8f, 54});
        parts.labelImage = Picture(symbol, "Tier", {.at = {0, -50}, .size = {170, 70}, .sprite = "label-mini"});
        parts.labelImage->GetNode().SetActive(false);
    }
}

// Gives {0,0}, {1,0} and so on down the first reel before moving to {0,1}.
std::vector<Cell> ReelCells::ReelOrder() const {
    std::vector<Cell> byReel;
    for (int reel = 0; reel < reels->Options().reelCount; ++reel)
        for (int row = 0; row < reels->Options().rowCount; ++row) byReel.push_back({row, reel});
    return byReel;
}

void ReelCells::ClearLabel(Cell cell) {
    if (!reels->Has(cell)) return;
    ResultCell& parts = At(cell);
    parts.valueText->SetText("");
    parts.labelImage->GetNode().SetActive(false);
}

void ReelCells::ShowValue(Cell cell, double value) {
    if (reels->Has(cell)) At(cell).valueText->SetText(Managed::ToSpriteString(value, "F2"));
}

void ReelCells::ShowTier(Cell cell, const std::string& sprite) {
    if (!reels->Has(cell) || sprite.empty()) return;
    Image& label = *At(cell).labelImage;
    label.SetSprite(Assets::GetSprite(sprite));
    label.GetNode().SetActive(true);
}

// Parses the label's text, so the result carries the two decimals ShowValue wrote, and a cell that
// shows only a tier has no number to give.
double ReelCells::ValueOf(Cell cell) {
    return reels->Has(cell) ? Managed::FromSpriteString(At(cell).valueText->GetText()) : 0;
}

PayLineManager::PayLineManager(Node& board, Managed::Reels& reels, ReelCells& decor, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(decor) {}

void PayLineManager::DisplayWinningLines(const std::vector<LineWin>& lines, const Managed::SymbolGrid& grid) {
    isDisplayingWinningLines = true;
    // Dims everything first; the loop then lifts the dimming from winning cells alone, so a cell
    // shared by two lines stays lit.
    cells->Wins().SetAllDimmed(true);
    for (const LineWin& line : lines)
        for (const Cell cell : CellsOf(line.positions)) {
            if (!reels->Has(cell)) continue;
            cells->Wins().SetDimmed(cell, false);
            // A cell without a symbol in the grid is passed as -1, which gets the frame but no win
            // picture.
            PlayWinSymbolAnimation(cell, grid.At(cell).value_or(-1));
        }
}

// A cell on several lines is set up again for each, and its animations start over. The wild plays larger and a little
// lower, in a larger frame: its frames at 2.1 against its 1.4 at rest, the frame at 1.2.
void PayLineManager::PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) {
    const Managed::WinCells& wins = cells->Wins();
    const bool isWild = symbolId == WildSymbolId;
    wins.SetFramed(cell, true);
    ImageAnimation& border = wins.Frame(cell);
    border.useDynamicFramerate = false;
    border.AnimationSpeed = borderSpeed;
    border.doLoopAnimation = true;
    border.PlayAgain();
    border.GetNode().SetScale(isWild ? wildBorderScale : 1);

    if (symbolId < 0 || symbolId > ScatterSymbolId) return;
    Image& picture = wins.Picture(cell);
    const Sprite sprite = Assets::GetSprite(fmt::format("symbol/{}", symbolId));
    picture.SetSprite(sprite);
    // Sized from the sprite itself to keep its proportions: at an artScale of 0.64, art 300 wide
    // is shown 192 wide.
    picture.GetNode().SetSize(sprite.Size() * reels->Options().artScale);
    const float rest = reels->SymbolScale(symbolId);
    picture.GetNode().SetScale(isWild ? rest * wildWinScale : rest);
    picture.GetNode().SetPosition(reels->CentreOf(cell) + (isWild ? wildOffset : Vec2{}));
    PlayOn(picture, fmt::format("win/{}", symbolId), isWild ? wildWinSpeed : winSpeed, true);
}

// The frame's scale and the picture's position are put back here because a wild changes both, and
// the next win on this cell may be another symbol.
void PayLineManager::ResetCell(Managed::Cell cell) {
    const Managed::WinCells& wins = cells->Wins();
    wins.Reset(cell);
    wins.Frame(cell).GetNode().SetScale(1);
    wins.Picture(cell).GetNode().SetPosition(reels->CentreOf(cell));
}

void PayLineManager::ResetOverlays() {
    isDisplayingWinningLines = false;
    WinLines::ResetOverlays();
}

} // namespace Platform::Games::SL_ZEXA
