/*
 * Turns the server's JSON messages into the values the game works with. ReadSetup gathers payouts
 * and both wheels' slice texts from the init message, while CellsOf converts the position lists of
 * each result. Malformed data shrinks to empty lists or default records, so callers get no error
 * and must cope with missing entries.
 */
#include "Messages.h"

namespace Platform::Games::SL_WERN {
namespace {

std::vector<std::string> SliceTexts(const Json& slices) {
    std::vector<std::string> texts;
    if (!slices.IsArray()) return texts;
    // Amounts and named slices share one array, so numbers are formatted and the rest is taken as
    // text, in wheel order.
    for (const Json& slice : slices.Items())
        texts.push_back(slice.IsNumber() ? FormatNumber(slice.AsDouble()) : slice.AsString());
    return texts;
}

/// An init that the game cannot read in part still starts it, without that part.
template <class Record> Record ReadOrEmpty(const Json& message) {
    Result<Record> record = message.As<Record>();
    return record ? *std::move(record) : Record{};
}

} // namespace

std::vector<Cell> CellsOf(const std::vector<std::vector<int>>& positions) {
    std::vector<Cell> cells;
    for (const std::vector<int>& pair : positions)
        if (pair.size() == 2) cells.push_back({pair[0], pair[1]});
    return cells;
}

double GameSetup::PayoutOf(int symbolId) const {
    // The first entry with this id wins.
    const auto found = std::ranges::find(symbols, symbolId, &PayoutSymbol::id);
    return found == symbols.end() ? 0 : found->payout;
}

GameSetup ReadSetup(const Json& init) {
    const Json& features = init["features"];
    return {.symbols = ReadOrEmpty<std::vector<PayoutSymbol>>(init["uiData"]["paylines"]["symbols"]),
            .anyPayouts = ReadOrEmpty<AnyPayouts>(features["anyPayouts"]),
            .singleSlices = SliceTexts(features["coinWhirlBonus"]["wheelSlices"]),
            .doubleSlices = SliceTexts(features["grandCoinWhirlBonus"]["wheelSlices"])};
}

} // namespace Platform::Games::SL_WERN
