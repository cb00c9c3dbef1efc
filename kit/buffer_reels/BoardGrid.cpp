/*
 * Turns server rows into reel columns, fills start grids and reads symbol groups for the
 * converters. The zero grid is the base of the others: they overwrite the cells they can fill, and
 * whatever is bad or missing keeps its 0. Malformed input is logged and replaced by a default or
 * an empty result.
 */
#include "kit/buffer_reels/BoardGrid.h"

namespace Kit {

// A negative count is taken as 0, since as a vector's size it would convert to a huge unsigned
// number.
Matrix GenerateDefaultMatrix(int reelCount, int rowCount) {
    return Matrix(std::max(reelCount, 0), std::vector<int>(std::max(rowCount, 0), 0));
}

Matrix GenerateRandomMatrix(const ReelSetup& setup, int symbolCount, int leftOut, int alsoLeftOut) {
    std::vector<int> candidates;
    for (int id = 0; id < symbolCount; ++id)
        if (id != leftOut && id != alsoLeftOut) candidates.push_back(id);
    Matrix matrix = GenerateDefaultMatrix(setup.reelCount, setup.rowCount);
    if (candidates.empty()) return matrix;
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) id = candidates[Random::Range(0, int(candidates.size()))];
    return matrix;
}

// Swaps the axes: the cell sent at row 1, position 2 is written to `columns[2][1]`.
Matrix ConvertMatrixToColumns(const std::optional<Slot::ServerMatrix>& rows, int reelCount, int rowCount) {
    if (!rows || rows->empty()) {
        Log::Error("[InitDataConverter] Spin response carried no matrix.");
        return GenerateDefaultMatrix(reelCount, rowCount);
    }
    Matrix columns = GenerateDefaultMatrix(reelCount, rowCount);
    for (int column = 0; column < reelCount; ++column)
        for (int row = 0; row < rowCount; ++row) {
            // Rows may differ in length, so each is measured by itself. The row test comes first
            // because the second test already indexes that row.
            if (row >= int(rows->size()) || column >= int((*rows)[row].size())) {
                Log::Error("[InitDataConverter] matrix has no cell at row {0}, col {1}.", row, column);
                continue;
            }
            const std::optional<int> id = ParseInt((*rows)[row][column]);
            if (!id) Log::Error("[InitDataConverter] Could not parse symbol at row {0}, col {1}.", row, column);
            columns[column][row] = id.value_or(0);
        }
    return columns;
}

// Without the column test, row 0, col 5 of five reels would give 5, which is the index of row 1,
// col 0.
std::optional<int> TryGetFlatIndex(int row, int col, int reelCount, int rowCount, std::string_view source) {
    if (row >= 0 && row < rowCount && col >= 0 && col < reelCount) return col + row * reelCount;
    Log::Error("[InitDataConverter] {0} is outside the {1}x{2} grid — cell skipped.", source, rowCount, reelCount);
    return std::nullopt;
}

// A group that was not sent reads as empty text, so it is logged too. The message quotes the text
// as sent, before trimming and lowering.
SymbolGroup ReadSymbolGroup(const std::optional<std::string>& sent, int id, std::string_view name) {
    const std::string group = ToLower(std::string(Trim(sent.value_or(""))));
    const SymbolGroup read{.isWild = group == "wild", .isScatter = group == "scatter"};
    if (!read.isWild && !read.isScatter && group != "high" && group != "low")
        Log::Error("[InitDataConverter] Symbol id {0} (name '{1}') has unrecognised group '{2}' — it will be treated "
                   "as an ordinary symbol.",
                   id, name, sent.value_or(""));
    return read;
}

} // namespace Kit
