#include "InitDataConverter.h"

namespace Platform::Games::SL_KIRO::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Slot::GameConfig config = Slot::ThreeReel::ConvertToGameConfig(init, Slot::ThreeReel::SymbolMarks::ByGroup);
    const auto& features = init.features;
    if (features && features->scatter) config.scatterSymbolId = features->scatter->scatterSymbolId;
    if (features && features->wildSubstitution) config.wildSymbolId = features->wildSubstitution->wildSymbolId;
    return config;
}

namespace {

/// The rows as the reels read them: a cell that a short row lacks, or a text that is no number, is the symbol 0,
/// without a word in the log.
Slot::ServerMatrix Padded(Slot::ServerMatrix rows) {
    const std::size_t width = rows.empty() ? 0 : rows.front().size();
    for (std::vector<std::string>& row : rows) {
        if (row.size() < width) row.resize(width, "0");
        for (std::string& cell : row)
            if (!ParseInt(cell)) cell = "0";
    }
    return rows;
}

} // namespace

std::vector<int> FlattenPositions(const std::vector<std::vector<int>>& positions, int reelCount) {
    std::vector<int> cells;
    for (const std::vector<int>& cell : positions)
        if (cell.size() >= 2) cells.push_back(Slot::FlatPosition(cell[0], cell[1], reelCount));
    return cells;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    ServerSpinResponse read = response;
    if (read.matrix) read.matrix = Padded(*read.matrix);
    if (read.payload) read.payload->reels = Padded(read.payload->reels);
    Slot::SpinResult result = Slot::ThreeReel::ConvertServerResponseToSpinResult(read, currentBalance, config);
    const std::optional<ResultFeatures> features = response.payload ? response.payload->features : std::nullopt;
    const std::optional<ResultScatter> scatter = features ? features->scatter : std::nullopt;
    if (scatter && scatter->triggered) {
        std::vector<int> cells = FlattenPositions(scatter->positions, config.reelCount);
        if (!cells.empty())
            result.winLines.push_back({.lineId = -1,
                                       .symbolId = config.scatterSymbolId,
                                       .positions = std::move(cells),
                                       .winAmount = scatter->award});
    }
    return result;
}

} // namespace Platform::Games::SL_KIRO::InitDataConverter
