/*
 * Looks up symbols and cells in what the server sent, and converts its positioned line wins into
 * those that the template plays. A lookup that finds nothing answers with a null pointer, an empty
 * optional or an empty list.
 */
#include "kit/slot_manager/Records.h"

namespace Kit::Managed {

const Symbol* InitData::FindSymbol(int id) const {
    const std::vector<Symbol>& symbols = uiData.paylines.symbols;
    // The first of several equal ids wins. The pointer leads into the init's own table and lasts
    // only as long as that stays unchanged.
    const auto found = std::ranges::find(symbols, id, &Symbol::id);
    return found == symbols.end() ? nullptr : &*found;
}

std::vector<LineWin> ToLineWins(const std::vector<PositionedLineWin>& lines) {
    std::vector<LineWin> wins;
    for (const PositionedLineWin& line : lines) {
        // A payout that is present wins even when it is 0.
        LineWin& shown =
            wins.emplace_back(LineWin{line.lineIndex, {}, line.payout.value_or(line.winInCash.value_or(0))});
        for (const auto& [position] : line.positions)
            if (position.size() >= 2) shown.matchedPositions.push_back({position[0], position[1]});
    }
    return wins;
}

std::optional<int> SymbolGrid::At(Cell cell) const {
    if (cell.row < 0 || cell.row >= std::ssize(rows)) return std::nullopt;
    // Rows may differ in length, so the column is checked against its own row.
    const std::vector<std::string>& row = rows[cell.row];
    return cell.col >= 0 && cell.col < std::ssize(row) ? ParseInt(row[cell.col]) : std::nullopt;
}

std::vector<Cell> SymbolGrid::FindSymbols(int symbolId) const {
    std::vector<Cell> found;
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int col = 0; col < std::ssize(rows[row]); ++col)
            if (At({row, col}) == symbolId) found.push_back({row, col});
    return found;
}

} // namespace Kit::Managed
