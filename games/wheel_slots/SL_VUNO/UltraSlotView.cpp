#include "UltraSlotView.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr float cellSize = 200;
constexpr float spinStep = 0.08f;

std::string FillerSprite() { return fmt::format("symbol/{}", Random::Range(0, 9)); }

} // namespace

std::string UltraWheelSprite(int wheelIndex) {
    switch (wheelIndex) {
    case 1: return "ultra/green";
    case 2: return "ultra/blue";
    case 3: return "ultra/red";
    default: return "";
    }
}

UltraSlotView::UltraSlotView(Node& board) {
    Panel(board, "Frame", {.size = {3 * cellSize + 60, 3 * cellSize + 60}, .sprite = "ultra-frame"});
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            const Vec2 at{(float(column) - 1) * cellSize, (1 - float(row)) * cellSize};
            cells[column][row] = Picture(board, fmt::format("UltraCell{}_{}", column, row),
                                         {.at = at, .size = {cellSize * 0.9f, cellSize * 0.9f}, .sprite = "symbol/0"});
        }
    for (int column = 0; column < 3; ++column) {
        Image& overlay =
            Picture(board, fmt::format("UltraWin{}", column),
                    {.at = {(float(column) - 1) * cellSize, 0}, .size = {cellSize * 0.9f, cellSize * 0.9f}});
        overlay.GetNode().SetActive(false);
        overlays[column] = overlay;
    }
}

void UltraSlotView::Fill(int column, bool middleToo) {
    for (int row = 0; row < 3; ++row)
        if (middleToo || row != 1) cells[column][row]->SetSprite(FillerSprite());
}

void UltraSlotView::Reset(const Matrix& mainReels) {
    landed = {};
    for (int column = 0; column < 3; ++column) {
        Fill(column, true);
        // The ultra reels stand on the three middle reels of the main board.
        const int mainColumn = column + 1;
        const bool isUltra = mainColumn < int(mainReels.size()) && mainReels[mainColumn].size() > 1 &&
                             mainReels[mainColumn][1] == CloverHoardSymbolIds::UltraWheel;
        if (isUltra) cells[column][1]->SetSprite(fmt::format("symbol/{}", CloverHoardSymbolIds::UltraWheel));
    }
}

Routine UltraSlotView::SpinAndLand(const UltraBonus& bonus, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += spinStep) {
        for (int column = 0; column < 3; ++column) Fill(column, true);
        co_await Wait(spinStep);
    }
    for (int column = 0; column < 3; ++column) {
        Fill(column, false);
        landed[column] = bonus.reels[column].isActive ? bonus.reels[column].assignedWheelIndex : 0;
        const std::string sprite = UltraWheelSprite(landed[column]);
        Image& middle = *cells[column][1];
        middle.GetNode().SetActive(!sprite.empty());
        if (!sprite.empty()) middle.SetSprite(sprite);
    }
}

std::vector<UltraWinningSymbolAnimationTarget> UltraSlotView::WinningTargets() const {
    std::vector<UltraWinningSymbolAnimationTarget> targets;
    for (int column = 0; column < 3; ++column)
        if (landed[column] != 0) targets.push_back({landed[column], cells[column][1], overlays[column]});
    return targets;
}

} // namespace Platform::Games::SL_VUNO
