/*
 * Turns the server's JSON into the game's records, and its [reel, row] data into the row-first
 * shapes the template takes. Parts that cannot be read fall back to defaults instead of failing
 * the whole message.
 */
#include "Messages.h"

namespace Platform::Games::SL_DAKU {
namespace {

// Applied to each part on its own, so unreadable features still leave the symbols' payouts intact.
template <class Record> Record ReadOrEmpty(const Json& message) {
    Result<Record> record = message.As<Record>();
    return record ? *std::move(record) : Record{};
}

} // namespace

GameSetup ReadSetup(const Json& init) {
    GameSetup setup{.features = ReadOrEmpty<Features>(init["features"]),
                    .symbols = ReadOrEmpty<std::vector<PayoutSymbol>>(init["uiData"]["paylines"]["symbols"])};
    // An int on the wire: a number beyond one reads as none.
    const Json& lines = init["gameData"]["totalLines"];
    // Converting a double beyond the int range is undefined in C++, hence the bound before the
    // cast: 2147483648 leaves `totalLines` at 0.
    if (const double count = lines.AsDouble(); lines.IsNumber() && std::abs(count) < 0x1p31)
        setup.totalLines = int(count);
    return setup;
}

// The order is swapped: [2, 0] becomes row 0, column 2.
std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions) {
    std::vector<Cell> cells;
    for (const std::vector<int>& pair : positions)
        if (pair.size() >= 2) cells.push_back({.row = pair[1], .col = pair[0]});
    return cells;
}

// Transposes the columns into rows, always three by three once there is any reel. A short or
// absent reel keeps "-1" in its places, and surplus reels or cells are ignored.
Managed::SymbolGrid GridOf(const std::vector<std::vector<std::string>>& reels) {
    if (reels.empty()) return {};
    std::vector<std::vector<std::string>> rows(RowCount, std::vector<std::string>(ReelCount, "-1"));
    for (std::size_t reel = 0; reel < std::min<std::size_t>(reels.size(), ReelCount); ++reel)
        for (std::size_t row = 0; row < std::min<std::size_t>(reels[reel].size(), RowCount); ++row)
            rows[row][reel] = reels[reel][row];
    return Managed::SymbolGrid(rows);
}

} // namespace Platform::Games::SL_DAKU
