/*
 * Builds a cover and a grid of cells over the board, then lights copies of the winning symbols on
 * it. StartAnimation only adds lit cells, so ResetAnimation must run between two results or the
 * earlier wins stay visible.
 */
#include "AnimationController.h"

namespace Platform::Games::SL_PAFO {

AnimationController& AnimationController::Build(Node& over, Vec2 cell) {
    Node& layer = Group(over, "WinHighlight", {.size = cell * Vec2(boardReels, boardRows)});
    AnimationController& built = layer.Add<AnimationController>();
    built.m_CoverPanel = Panel(
        layer, "CoverPanel", {.size = cell * Vec2(boardReels, boardRows), .fill = Rgb(0x05020f, 0.62f), .radius = 16});
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) {
            // Subtracting from 1.5 centres four places: columns 0 to 3 lie at -1.5, -0.5, 0.5 and
            // 1.5 cell widths, and row 0 is at the top.
            const Vec2 at{(float(reel) - 1.5f) * cell.x, (1.5f - float(row)) * cell.y};
            built.m_ShowTempImages[reel][row] = BoardCell::Build(layer, {row, reel}, at, cell);
        }
    // The cells are built hidden but the cover is not.
    built.ResetAnimation();
    return built;
}

void AnimationController::StartAnimation(const MoonResult& result) {
    m_CoverPanel->SetActive(true);
    for (const Cell& place : result.winning) {
        BoardCell& cell = m_ShowTempImages[place.reel][place.row];
        cell.node->SetActive(true);
        cell.shine->StartAnimation();
        // The matrix is indexed by row first, the cells by reel first.
        cell.symbol->SetSprite(fmt::format("symbol/{}", result.matrix[place.row][place.reel]));
    }
}

void AnimationController::ResetAnimation() {
    m_CoverPanel->SetActive(false);
    for (auto& column : m_ShowTempImages)
        for (BoardCell& cell : column) cell.node->SetActive(false);
}

} // namespace Platform::Games::SL_PAFO
