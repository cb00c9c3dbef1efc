/*
 * Parses the server's texts into integers: a faulty cell of a grid is replaced, while a faulty
 * pair is refused whole.
 */
#include "kit/ack_slot/Grid.h"

namespace Kit::Ack {

Controller::Matrix ConvertStringListsToInt(const std::vector<std::vector<std::string>>& grid) {
    Controller::Matrix result;
    result.reserve(grid.size());
    for (const std::vector<std::string>& row : grid) {
        std::vector<int>& ids = result.emplace_back();
        for (const std::string& text : row) {
            const std::optional<int> id = ParseInt(Trim(text));
            if (!id) Log::Warning("Invalid number: {}", text);
            // Something is pushed for a faulty text too, or the later cells of its row would move
            // one column left.
            ids.push_back(id.value_or(0));
        }
    }
    return result;
}

std::optional<std::pair<int, int>> ParsePair(std::string_view text) {
    const std::optional<Controller::Cell> cell = Controller::TryParsePosition(text);
    if (!cell) return std::nullopt;
    return std::pair{cell->row, cell->col};
}

} // namespace Kit::Ack
