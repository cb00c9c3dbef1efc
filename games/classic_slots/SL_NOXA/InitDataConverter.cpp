/*
 * Builds this game's config and outcome on top of the three-reel family's readers. The wilds found
 * in the init's multipliers decide which symbols are marked wild, whatever the family's reader
 * marked.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_NOXA::InitDataConverter {

GameConfig ConvertToGameConfig(const InitData& init, const Json& message) {
    GameConfig config;
    // Assigns the inherited part alone, so symbolCount keeps its default of 12 and the wilds start
    // empty.
    static_cast<Slot::GameConfig&>(config) =
        Slot::ThreeReel::ConvertToGameConfig(init, Slot::ThreeReel::SymbolMarks::ByGroup);
    // Zero or a negative divisor becomes 1.
    config.creditDivisor = init.gameData.creditDivisor > 0 ? init.gameData.creditDivisor : 1;
    config.features = init.features;
    if (message["uiData"]["paylines"].IsObject()) config.symbolCount = int(config.symbols.size());
    // The first entry wins when an id comes twice, and int() drops a fraction: a first multiplier
    // of 2.5 is stored as 2.
    for (const Slot::ThreeReel::ServerSymbolInfo& symbol : init.uiData.paylines.symbols)
        if (!symbol.multiplier.empty())
            config.wilds.try_emplace(symbol.id, int(symbol.multiplier.front()), symbol.description);
    // Overwrites the mark taken from the group: a symbol in a wild group but without multipliers
    // ends up not wild.
    for (Slot::SymbolInfo& symbol : config.symbols) symbol.isWild = config.wilds.contains(symbol.id);
    return config;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const GameConfig& config) {
    Slot::SpinResult spin =
        Slot::ThreeReel::ConvertServerResponseToSpinResult(response, currentBalance, config, 0, Slot::BadCells::Blank);
    // An answer without a payload leaves the round open.
    return {.matrix = std::move(spin.resultMatrix),
            .winAmount = spin.winAmount,
            .grandTotalWin = spin.grandTotalWin,
            .balance = spin.balance,
            .winLines = std::move(spin.winLines),
            .isRoundOver = response.payload && response.payload->isRoundOver};
}

} // namespace Platform::Games::SL_NOXA::InitDataConverter
