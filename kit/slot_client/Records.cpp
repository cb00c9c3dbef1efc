/*
 * Turns the grids, cell positions, ways wins and free-game counts of a server's messages into the
 * types that a round works with. The functions keep no state between calls. Cells pass through one
 * numbering, row times reel count plus column, which the win conversion also uses. Input that
 * cannot be read becomes a 0, a -1, an empty optional or a failed round, depending on the function
 * and, for grids, on the caller's `BadCells`.
 */
#include "kit/slot_client/Records.h"
#include "kit/session/Answer.h"

namespace Kit::Slot {

int MatchCountAt(const SymbolInfo& symbol, int index) {
    // The fallback is taken index by index: with `matchCounts` of {6}, index 0 gives 6 and index 1
    // gives 5 - 1 = 4. `index` must not be negative.
    return index < int(symbol.matchCounts.size()) ? symbol.matchCounts[index] : 5 - index;
}

const SymbolInfo* GameConfig::FindSymbol(int id) const {
    const auto found = std::ranges::find(symbols, id, &SymbolInfo::id);
    // The pointer leads into `symbols` itself, so it is valid only until that vector is changed or
    // destroyed.
    return found == symbols.end() ? nullptr : &*found;
}

Matrix ConvertReelsToMatrix(const ServerMatrix& rows, BadCells bad, const ReelSetup& setup) {
    const bool fails = bad == BadCells::Fail || bad == BadCells::FailQuietly;
    if (rows.empty()) {
        // Logged before `Expect` can throw, and for every `BadCells`, the quiet ones included.
        Log::Error("Invalid server reels/matrix: sourceReels is null or empty");
        Expect(!fails, "a matrix with rows");
        return Matrix(setup.reelCount, std::vector<int>(setup.rowCount, 0));
    }
    const bool logs = bad == BadCells::Fail || bad == BadCells::Zero;
    const auto idAt = [&](std::size_t row, std::size_t column) {
        // The first row sets the width, so a shorter later row lacks cells here, while the extra
        // cells of a longer one are never read.
        if (column >= rows[row].size()) {
            if (logs) Log::Error("Invalid server data at row {0}, col {1}", row, column);
            Expect(!fails, "a symbol in every cell");
            return 0;
        }
        const std::optional<int> id = ParseInt(rows[row][column]);
        if (!id && logs) Log::Error("Failed to parse symbol: {}", rows[row][column]);
        Expect(id || !fails, "a symbol in every cell");
        return id.value_or(0);
    };
    // `front()` relies on the early exit for no rows above.
    Matrix reels(rows.front().size());
    // Walks reel by reel, so errors are logged in that order, and a failing grid stops at its
    // first bad cell.
    for (std::size_t column = 0; column < reels.size(); ++column)
        for (std::size_t row = 0; row < rows.size(); ++row) reels[column].push_back(idAt(row, column));
    return reels;
}

std::string CellKey(int first, int second) { return fmt::format("{0}_{1}", first, second); }

std::optional<std::pair<int, int>> ReadCellKey(const std::string& key) {
    const std::vector<std::string> parts = Split(key, "_");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> first = ParseInt(parts[0]), second = ParseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

int FlatPosition(int row, int column, int reelCount) {
    constexpr int mostRows = 1000;
    // Without the column check, column 5 of 5 reels would land on the next row's first cell. The
    // row limit keeps a huge row from overflowing the product. Row 2, column 4 of 5 reels gives
    // 14.
    if (row < 0 || row > mostRows || column < 0 || column >= reelCount) return -1;
    return row * reelCount + column;
}

std::vector<int> FlatPositions(const std::vector<ServerPosition>& cells, int reelCount) {
    std::vector<int> positions;
    // A cell outside the grid stays in the list as -1, so the result matches `cells` item for
    // item.
    for (const ServerPosition& cell : cells) positions.push_back(FlatPosition(cell.row, cell.col, reelCount));
    return positions;
}

std::vector<int> FlatPositions(const Json& cells, int reelCount) {
    std::vector<int> positions;
    for (const Json& cell : cells.Items()) {
        // A pair's member that is no number reads as -1, which makes the whole position -1. A
        // single index is taken as it stands, without a check against the grid.
        if (cell.IsArray() && cell.Size() >= 2)
            positions.push_back(FlatPosition(cell[0].AsInt(-1), cell[1].AsInt(-1), reelCount));
        else if (const std::optional<int> index = (cell.IsArray() ? cell[0] : cell).ToInt())
            positions.push_back(*index);
    }
    return positions;
}

std::vector<WinLine> ConvertWaysWins(const std::vector<ServerWaysWin>& wins, int reelCount) {
    std::vector<WinLine> lines;
    for (const ServerWaysWin& win : wins)
        lines.push_back(
            {int(lines.size()), win.symbolId, FlatPositions(win.matchedPositions, reelCount), win.winInCash});
    return lines;
}

FreeSpinData ConvertFreeGames(const std::optional<ServerFreeGamesResult>& games, double totalRoundWin,
                              bool isRoundOver) {
    if (!games) return {.totalRoundWin = totalRoundWin, .isRoundOver = isRoundOver};
    const int awarded = std::max(games->totalAwarded, 0);
    const int played = std::max(games->played, 0);
    // With games present both arguments are ignored. 12 awarded and 5 played leave 7. More played
    // than awarded leaves a negative count, and none awarded is never over.
    return {.isTriggered = games->triggered,
            .spinsAwarded = awarded,
            .spinsUsed = played,
            .spinsRemaining = awarded - played,
            .totalRoundWin = games->totalFreeGamesWin,
            .isRoundOver = awarded > 0 && played >= awarded};
}

std::string ThreeOfAKindLines(const SymbolInfo* symbol, double bet) {
    if (!symbol) return {};
    std::string text;
    for (const double multiplier : symbol->multipliers) {
        // The break goes before each line but the first, so the text does not end in one.
        if (!text.empty()) text += '\n';
        text += "<color=#FFC700>X3</color>   " + FormatNumber(bet * multiplier, "0.###");
    }
    return text;
}

double FirstPositive(std::initializer_list<double> amounts) {
    const auto found = std::ranges::find_if(amounts, [](double amount) { return amount > 0; });
    // The list must hold at least one amount, since the fallback reads its last: {0, 5, 3} gives 5
    // and {0, -1} gives -1.
    return found != amounts.end() ? *found : *std::rbegin(amounts);
}

} // namespace Kit::Slot
