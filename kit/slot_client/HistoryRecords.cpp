/*
 * Turns what a slot server sends into the values that converters pass on: reels of symbol ids,
 * cell numbers and a balance. The server's grid comes row by row as text, while a Matrix is
 * indexed by reel first. CellsFromPayline lists the leading reels and leaves the cell arithmetic
 * to LineCells. The functions keep no state; bad input is logged or skipped.
 */
#include "kit/slot_client/HistoryRecords.h"

namespace Kit::Slot::History {

std::string RowCountOf(const std::optional<ServerMatrix>& rows) { return rows ? std::to_string(rows->size()) : ""; }

Matrix ZeroGrid(int reelCount, int rowCount) { return Matrix(reelCount, std::vector<int>(rowCount, 0)); }

Matrix ReadGrid(const ServerMatrix& rows, int reelCount, int rowCount, const CellReader& read) {
    Matrix matrix(reelCount);
    for (int column = 0; column < reelCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            // `at` throws when there are fewer rows than `rowCount`, so the row count has to be
            // checked before this call.
            const std::vector<std::string>& serverRow = rows.at(row);
            int id = 0;
            if (int(serverRow.size()) <= column) {
                Log::Error("Invalid server data at row {0}, col {1}", row, column);
            } else {
                const std::string& text = serverRow[column];
                if (const std::optional<int> number = read ? read(text) : ParseInt(text)) id = *number;
                else Log::Error("Failed to parse symbol: {0}", text);
            }
            matrix[column].push_back(id);
        }
    }
    return matrix;
}

std::vector<int> LineCells(const GameConfig& config, int lineIndex, const std::vector<int>& reels) {
    std::vector<int> cells;
    if (lineIndex < 0 || lineIndex >= int(config.paylines.size())) return cells;
    const std::vector<int>& payline = config.paylines[lineIndex];
    // With five reels and the line {1, 0, 2, 1, 1}, reel 2 passes row 2, which gives 2 × 5 + 2 =
    // 12.
    for (const int reel : reels)
        if (reel >= 0 && reel < int(payline.size())) cells.push_back(payline[reel] * config.reelCount + reel);
    return cells;
}

std::vector<int> CellsFromPayline(const GameConfig& config, int lineIndex, int matchCount) {
    Log::Warning("[ConvertWinningLines] No positions from server for lineIndex {0}, falling back to payline table",
                 lineIndex);
    std::vector<int> reels;
    if (lineIndex >= 0 && lineIndex < int(config.paylines.size()))
        for (int reel = 0; reel < matchCount && reel < int(config.paylines[lineIndex].size()); ++reel)
            reels.push_back(reel);
    return LineCells(config, lineIndex, reels);
}

double BalanceAfter(const ServerPlayer& player, double currentBalance, double win) {
    // A balance of 0 from the server counts as present and is returned as it is.
    return player.balance.value_or(currentBalance + win);
}

} // namespace Kit::Slot::History
