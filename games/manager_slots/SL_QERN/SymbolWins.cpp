/*
 * Gives each cell of the reels a hidden box with an animated symbol. When a cell wins, its box is
 * shown and the still picture hidden, and ResetCell swaps them back.
 */
#include "SymbolWins.h"

namespace Platform::Games::SL_QERN {

SymbolWins::SymbolWins(Node& cells, Node& amounts, Managed::Reels& reels, GameAudio& audio)
    : WinLines(amounts, reels, audio) {
    for (const Managed::Cell cell : reels.Cells()) {
        Node& box = Picture(cells, fmt::format("Win{}{}", cell.row, cell.col),
                            {.at = reels.CentreOf(cell), .size = reels.Options().cell, .sprite = "win-box"})
                        .GetNode();
        box.SetActive(false);
        // Appended in the order of reels.Cells(), which must agree with IndexOf, as the other
        // methods look a cell up by that index.
        winAnimationImages.emplace_back(Picture(box, "Symbol", {.sprite = "symbol/0"}).GetNode().Add<ImageAnimation>());
    }
}

void SymbolWins::PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) {
    ImageAnimation& frames = *winAnimationImages.at(reels->IndexOf(cell));
    frames.SetSequence(fmt::format("win/{}", symbolId));
    // The size comes from the first frame, so the sequence must be set before this.
    Node& node = frames.GetNode();
    node.SetSize(frames.textureArray.front().Size() * reels->Options().artScale);
    node.SetScale(symbolId == 0 ? 1.42f : reels->SymbolScale(symbolId));
    node.Parent()->SetActive(true);
    reels->SetResultImageVisible(cell, false);
    frames.StartAnimation();
}

void SymbolWins::ResetCell(Managed::Cell cell) {
    winAnimationImages.at(reels->IndexOf(cell))->GetNode().Parent()->SetActive(false);
    reels->SetResultImageVisible(cell, true);
}

} // namespace Platform::Games::SL_QERN
