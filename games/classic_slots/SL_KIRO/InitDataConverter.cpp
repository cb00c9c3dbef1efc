/*
 * Adds the pig and the wild to what the three-reel family's readers make of an init and of a spin
 * answer. Both converters let the family's reader run first and then change its result, so the
 * fields not touched here are the family's.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_KIRO::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Slot::GameConfig config = Slot::ThreeReel::ConvertToGameConfig(init, Slot::ThreeReel::SymbolMarks::ByGroup);
    const auto& features = init.features;
    // Without its feature, each id stays as the family's reader left it.
    if (features && features->scatter) config.scatterSymbolId = features->scatter->scatterSymbolId;
    if (features && features->wildSubstitution) config.wildSymbolId = features->wildSubstitution->wildSymbolId;
    return config;
}

std::vector<int> FlattenPositions(const std::vector<std::vector<int>>& positions, int reelCount) {
    std::vector<int> cells;
    // Only the first two numbers count: {1, 2, 9} gives the cell of row 1, column 2, and {1} gives
    // none.
    for (const std::vector<int>& cell : positions)
        if (cell.size() >= 2) cells.push_back(Slot::FlatPosition(cell[0], cell[1], reelCount));
    return cells;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    Slot::SpinResult result = Slot::ThreeReel::ConvertServerResponseToSpinResult(response, currentBalance, config);
    const std::optional<ResultFeatures> features = response.payload ? response.payload->features : std::nullopt;
    const std::optional<ResultScatter> scatter = features ? features->scatter : std::nullopt;
    // A missing payload, features or scatter each ends as an empty optional, so this one test
    // covers them all.
    if (scatter && scatter->triggered) {
        std::vector<int> cells = FlattenPositions(scatter->positions, config.reelCount);
        // With no usable cell there is no line to show. The award goes only into the line; the
        // result's total is not raised by it here.
        if (!cells.empty())
            result.winLines.push_back({.lineId = -1,
                                       .symbolId = config.scatterSymbolId,
                                       .positions = std::move(cells),
                                       .winAmount = scatter->award});
    }
    return result;
}

} // namespace Platform::Games::SL_KIRO::InitDataConverter
