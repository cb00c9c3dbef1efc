#include "InitDataConverter.h"

namespace Platform::Games::SL_KIRO::InitDataConverter {

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Slot::GameConfig config;
    config.wildSymbolId = 1;
    config.scatterSymbolId = 10;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines;
    config.availableBets = init.gameData.bets;
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols)
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = {symbol.payout},
                                  .isWild = symbol.group == "wild",
                                  .isScatter = symbol.group == "scatter",
                                  .minMatch = symbol.minMatch >= 1 ? symbol.minMatch : 3});
    if (const auto& features = init.features) {
        config.creditDivisor = features->baseCoinValue > 0 ? features->baseCoinValue : 1;
        if (features->scatter) config.scatterSymbolId = features->scatter->scatterSymbolId;
        if (features->wildSubstitution) config.wildSymbolId = features->wildSubstitution->wildSymbolId;
    }
    return config;
}

std::vector<int> FlattenPositions(const std::vector<std::vector<int>>& positions, int reelCount) {
    std::vector<int> cells;
    for (const std::vector<int>& cell : positions)
        if (cell.size() >= 2) cells.push_back(Slot::FlatPosition(cell[0], cell[1], reelCount));
    return cells;
}

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& wins,
                                         const std::vector<Slot::ServerWaysWin>& waysWins, int reelCount) {
    if (wins.empty()) return Slot::ConvertWaysWins(waysWins, reelCount);
    std::vector<WinLine> lines;
    int unnumbered = 0;
    for (const ServerWinLine& win : wins) {
        const int lineId = win.lineIndex >= 0 ? win.lineIndex : win.lineId >= 0 ? win.lineId : unnumbered++;
        lines.push_back({.lineId = lineId,
                         .symbolId = win.symbolId,
                         .positions = win.matchedPositions.empty()
                                          ? Slot::FlatPositions(win.positions, reelCount)
                                          : Slot::FlatPositions(win.matchedPositions, reelCount),
                         .winAmount = win.payout > 0 ? win.payout : win.winAmount});
    }
    return lines;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload());
    const double win = payload.winAmount > 0 ? payload.winAmount : payload.totalWin;
    const double bag = payload.moneyBag && payload.moneyBag->result ? payload.moneyBag->result->winInCash : 0;
    Slot::SpinResult result{.resultMatrix = Slot::ConvertReelsToMatrix(response.matrix.value_or(payload.reels), config),
                            .winAmount = win,
                            .grandTotalWin = payload.grandTotalWin > 0 ? payload.grandTotalWin : std::max(win, bag),
                            .winLines = ConvertWinningLines(payload.winningLines, payload.waysWins, config.reelCount),
                            .balance = response.player.balance.value_or(currentBalance + win)};
    const std::optional<ResultScatter> scatter = payload.features ? payload.features->scatter : std::nullopt;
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
