/*
 * Turns position texts and line wins into board cells: a text that is not two integers gives
 * nothing, and a reel outside the line is skipped. Neither function checks cells against the
 * board's size.
 */
#include "kit/slot_controller/Records.h"

namespace Kit::Controller {

std::optional<Cell> TryParsePosition(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> row = ParseInt(parts[0]);
    const std::optional<int> col = ParseInt(parts[1]);
    if (!row || !col) return std::nullopt;
    return Cell{*row, *col};
}

std::vector<Cell> CellsOnLine(const std::vector<int>& line, const std::vector<int>& reels) {
    std::vector<Cell> cells;
    for (const int reel : reels)
        if (reel >= 0 && reel < std::ssize(line)) cells.push_back({line[reel], reel});
    return cells;
}

} // namespace Kit::Controller
