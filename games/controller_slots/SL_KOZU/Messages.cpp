/*
 * Turns the server's grids and positions into the cells and reel columns that the rest of the game
 * works with. Entries that don't fit are dropped instead of reported, so a result can be shorter
 * than its input. The functions keep no state.
 */
#include "Messages.h"

namespace Platform::Games::SL_KOZU {

std::vector<Cell> Helper::GetAllSymbolToEmit(const Payload& payload, const std::vector<std::vector<int>>& lines) {
    std::vector<Cell> cells;
    for (const LineWin& win : payload.lineWins) {
        // A line index outside the table is skipped, since it would read past the end of `lines`.
        if (win.lineIndex < 0 || win.lineIndex >= std::ssize(lines)) continue;
        std::ranges::copy(CellsOnLine(lines[win.lineIndex], win.positions), std::back_inserter(cells));
    }
    return cells;
}

// Checks only the length: row and reel may still lie outside the grid.
std::optional<Cell> Helper::CellOf(const std::vector<int>& position) {
    if (position.size() != 2) return std::nullopt;
    return Cell{position[0], position[1]};
}

std::vector<Cell> Helper::GetAllFrozenIndexex(const std::vector<FrozenIndex>& frozen) {
    std::vector<Cell> cells;
    for (const FrozenIndex& coin : frozen)
        if (const std::optional<Cell> cell = CellOf(coin.position)) cells.push_back(*cell);
    return cells;
}

std::vector<std::vector<int>> Helper::Convert2dToLinearMatrix(const Matrix& matrix) {
    std::vector<std::vector<int>> columns;
    if (matrix.empty()) return columns;
    // The first row sets the number of reels; a shorter row adds nothing to the reels it lacks.
    for (int col = 0; col < std::ssize(matrix[0]); ++col) {
        std::vector<int>& ids = columns.emplace_back();
        for (const std::vector<int>& row : matrix)
            if (col < std::ssize(row)) ids.push_back(row[col]);
    }
    return columns;
}

int Helper::FindColIndex(const Matrix& matrix) {
    // Reels are compared id for id: 1 over 13 and 11 over 3 are not alike, though their digits run the same.
    const std::vector<std::vector<int>> columns = Convert2dToLinearMatrix(matrix);
    // With five reels, `col` runs from 0 to 2; fewer than three reels give -1.
    for (int col = 0; col + 2 < std::ssize(columns); ++col)
        if (columns[col] == columns[col + 1] && columns[col] == columns[col + 2]) return col;
    return -1;
}

} // namespace Platform::Games::SL_KOZU
