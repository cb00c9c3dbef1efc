#include "ReelCells.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Platform::Games::SL_ZEXA {

ReelCells::ReelCells(Node& board, Managed::Reels& strips) : reels(strips) {
    Node& decor = board.AddChild("CellDecor");
    const Vec2 size = strips.Options().cell;
    for (const Cell cell : strips.Cells()) order.push_back(cell);
    cells.resize(order.size());
    for (const Cell cell : order) {
        ResultCell& parts = cells[strips.IndexOf(cell)];
        const Vec2 at = strips.CentreOf(cell);
        const std::string suffix = fmt::format("{}{}", cell.row, cell.col);
        parts.dim =
            Panel(decor, "Dim" + suffix, {.at = at, .size = size, .fill = Gradient(Color::Black.WithAlpha(0.55f))});
        parts.dim->SetActive(false);
        parts.border = Picture(decor, "Border" + suffix, {.at = at, .size = size * 1.04f, .sprite = "win-border"});
        parts.border->GetNode().SetActive(false);
        parts.boostMark =
            Picture(decor, "BoostMark" + suffix, {.at = at, .size = size * 0.95f, .sprite = "boost-mark"});
        parts.boostMark->GetNode().SetActive(false);
        parts.trail =
            Picture(decor, "Trail" + suffix,
                    {.at = at, .size = {90, 90}, .sprite = "fx/glow", .color = Rgb(0xffe08a), .blend = Blend::Additive})
                .GetNode();
        parts.trail->SetActive(false);

        // The labels ride on the symbol, so that they turn in with it.
        Node& symbol = strips.ResultImage(cell);
        parts.valueText = Managed::AmountLabel(symbol, "Value", {0, -46}, {size.x * 0.8f, 54});
        parts.labelImage = Picture(symbol, "Tier", {.at = {0, -50}, .size = {170, 70}, .sprite = "label-mini"});
        parts.labelImage->GetNode().SetActive(false);
    }
}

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

double ReelCells::ValueOf(Cell cell) {
    return reels->Has(cell) ? Managed::FromSpriteString(At(cell).valueText->GetText()) : 0;
}

PayLineManager::PayLineManager(Node& board, Managed::Reels& reels, ReelCells& decor, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(decor) {}

void PayLineManager::DisplayWinningLines(const std::vector<LineWin>& lines, const Managed::SymbolGrid& grid) {
    isDisplayingWinningLines = true;
    for (const Cell cell : cells->Cells()) cells->At(cell).dim->SetActive(true);
    for (const LineWin& line : lines)
        for (const Cell cell : CellsOf(line.positions)) {
            if (!reels->Has(cell)) continue;
            cells->At(cell).dim->SetActive(false);
            PlayWinSymbolAnimation(cell, grid.At(cell).value_or(-1));
        }
}

void PayLineManager::PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) {
    ResultCell& parts = cells->At(cell);
    Node& border = parts.border->GetNode();
    border.SetActive(true);
    Tweens::Kill(border);
    const bool isWild = symbolId == WildSymbolId;
    border.SetScale(isWild ? 1.2f : 1);
    Tweens::Fade(*parts.border, 0.55f, 0.4f).SetLoops(Tween::endless, Loop::Yoyo);
    Node& symbol = reels->ResultImage(cell);
    Tweens::Kill(symbol);
    const float rest = reels->SymbolScale(reels->ShownSymbol(cell));
    symbol.SetScale(rest);
    Tweens::Scale(symbol, rest * 1.1f, 0.4f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

void PayLineManager::ResetCell(Managed::Cell cell) {
    ResultCell& parts = cells->At(cell);
    Node& border = parts.border->GetNode();
    Tweens::Kill(border);
    Tweens::Kill(*parts.border);
    parts.border->SetAlpha(1);
    border.SetScale(1);
    border.SetActive(false);
    parts.dim->SetActive(false);
    Node& symbol = reels->ResultImage(cell);
    Tweens::Kill(symbol);
    symbol.SetScale(reels->SymbolScale(reels->ShownSymbol(cell)));
}

void PayLineManager::ResetOverlays() {
    isDisplayingWinningLines = false;
    WinLines::ResetOverlays();
    for (const Cell cell : cells->Cells()) ResetCell(cell);
}

} // namespace Platform::Games::SL_ZEXA
