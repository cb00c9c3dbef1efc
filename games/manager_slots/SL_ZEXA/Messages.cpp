/*
 * Turns result data into sprite names and board cells, answering unknown input with an empty
 * string or a skip.
 */
#include "Messages.h"

namespace Platform::Games::SL_ZEXA {

std::string TierSprite(std::string_view prefix, std::string_view name, bool withBoost) {
    const std::string upper = ToUpper(name);
    // "label" with "Minor" gives "label-minor"; "GRAND" matches nothing here and ends up empty.
    for (const std::string_view tier : {"MINI", "MINOR", "MAJOR"})
        if (upper == tier) return fmt::format("{}-{}", prefix, ToLower(tier));
    if (withBoost && upper == "BOOST") return fmt::format("{}-boost", prefix);
    return {};
}

std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions) {
    std::vector<Cell> cells;
    // Skipped entries leave no gap, so indexes may differ from those of the input.
    for (const std::vector<int>& pair : positions)
        if (pair.size() == 2) cells.push_back({pair[0], pair[1]});
    return cells;
}

} // namespace Platform::Games::SL_ZEXA
