#include "UltraSlotView.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr float cellSize = 200;
constexpr float spinStep = 0.08f;

constexpr float stopStagger = 0.12f;

/// A colour, or now and then an empty cell, as the reels run past.
int StripSymbol() { return Random::Range(0, 4); }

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

void UltraSlotView::Show(int column, int row, int id) {
    Image& cell = *cells[column][row];
    const std::string sprite = UltraWheelSprite(id);
    cell.GetNode().SetActive(!sprite.empty());
    if (!sprite.empty()) cell.SetSprite(sprite);
}

std::array<int, 9> UltraSlotView::CreateVisualResult(const std::array<int, 3>& middle) {
    std::array<int, 9> board{};
    for (int column = 0; column < 3; ++column) board[3 + column] = std::max(0, middle[column]);
    std::array<int, 6> fillers{0, 1, 2, 6, 7, 8};
    for (int k = 5; k > 0; --k) std::swap(fillers[k], fillers[Random::Range(0, k + 1)]);
    const int empties = Random::Range(1, 3);
    for (int at = 0; at < 6; ++at) board[fillers[at]] = at < empties ? 0 : Random::Range(1, 4);
    for (const int first : {0, 6}) {
        const int colour = board[first];
        if (colour == 0 || board[first + 1] != colour || board[first + 2] != colour) continue;
        board[first + Random::Range(0, 3)] = (colour + Random::Range(1, 3) - 1) % 3 + 1;
    }
    return board;
}

void UltraSlotView::Reset(const Matrix&) {
    landed = {};
    const std::array<int, 9> board =
        CreateVisualResult({Random::Range(1, 4), Random::Range(1, 4), Random::Range(1, 4)});
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) Show(column, row, board[column + row * 3]);
}

Routine UltraSlotView::SpinAndLand(const UltraBonus& bonus, float seconds) {
    std::array<int, 3> middle{};
    for (int column = 0; column < 3; ++column)
        middle[column] = bonus.reels[column].isActive ? bonus.reels[column].assignedWheelIndex : 0;
    const std::array<int, 9> board = CreateVisualResult(middle);
    int stopped = 0;
    const double start = Clock::Time();
    while (true) {
        const double elapsed = Clock::Time() - start;
        // The reels stop one after another, from the left.
        for (; stopped < 3 && elapsed >= seconds + stopStagger * float(stopped); ++stopped)
            for (int row = 0; row < 3; ++row) Show(stopped, row, board[stopped + row * 3]);
        if (stopped == 3) break;
        for (int column = stopped; column < 3; ++column)
            for (int row = 0; row < 3; ++row) Show(column, row, StripSymbol());
        co_await Wait(spinStep);
    }
    landed = middle;
}

std::vector<UltraWinningSymbolAnimationTarget> UltraSlotView::WinningTargets() const {
    std::vector<UltraWinningSymbolAnimationTarget> targets;
    for (int column = 0; column < 3; ++column)
        if (landed[column] != 0) targets.push_back({landed[column], cells[column][1], overlays[column]});
    return targets;
}

} // namespace Platform::Games::SL_VUNO
