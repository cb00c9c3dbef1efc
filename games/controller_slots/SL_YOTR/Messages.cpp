/*
 * Turns the server's texts and line wins into cells and flat lists. In a Cell the row comes first
 * and the reel second.
 */
#include "Messages.h"

namespace Platform::Games::SL_YOTR {

std::vector<std::vector<Cell>> WinningCells(const Payload& payload, const GameData& game) {
    std::vector<std::vector<Cell>> cells;
    // One list per win, in the same order, so an index into one fits the other.
    for (const LineWin& win : payload.lineWins)
        cells.push_back(CellsOnLine(game.lines.at(win.lineIndex), win.positions));
    return cells;
}

// Swaps the numbers: "3,1" becomes row 1, reel 3. Text that doesn't parse gives nullopt.
std::optional<Cell> ReelFirst(std::string_view text) {
    const auto pair = Ack::ParsePair(text);
    return pair ? std::optional(Cell{pair->second, pair->first}) : std::nullopt;
}

std::optional<Cell> RowFirst(std::string_view text) {
    const auto pair = Ack::ParsePair(text);
    return pair ? std::optional(Cell{pair->first, pair->second}) : std::nullopt;
}

// Takes at most two texts from each entry; shorter entries add fewer.
std::vector<std::string> GetSingleString(const std::vector<std::vector<std::string>>& pairs) {
    std::vector<std::string> flat;
    for (const std::vector<std::string>& pair : pairs)
        for (std::size_t index = 0; index < std::min<std::size_t>(2, pair.size()); ++index) flat.push_back(pair[index]);
    return flat;
}

} // namespace Platform::Games::SL_YOTR
