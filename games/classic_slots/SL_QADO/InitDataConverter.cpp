#include "InitDataConverter.h"

namespace Platform::Games::SL_QADO::InitDataConverter {
namespace {

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& wins, int reelCount) {
    std::vector<WinLine> lines;
    int unnumbered = 0;
    for (const ServerWinLine& win : wins) {
        const int lineId = win.lineIndex >= 0 ? win.lineIndex : win.lineId;
        lines.push_back({.lineId = lineId >= 0 ? lineId : unnumbered++,
                         .symbolId = ParseInt(win.symbolId).value_or(0),
                         .positions = win.matchedPositions.empty()
                                          ? Slot::FlatPositions(win.positions, reelCount)
                                          : Slot::FlatPositions(win.matchedPositions, reelCount),
                         .winAmount = Slot::FirstPositive({win.totalWin, win.payout, win.winAmount})});
    }
    return lines;
}

} // namespace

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
                                  .isWild = symbol.id == 1 || symbol.id == 2,
                                  .isScatter = symbol.id >= 10 && symbol.id <= 13,
                                  .minMatch = symbol.minMatch > 0 ? symbol.minMatch : 3});
    return config;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    const ServerPayload& payload = response.payload;
    const double win = Slot::FirstPositive({payload.winAmount, payload.totalWin});
    return {.resultMatrix = Slot::ConvertReelsToMatrix(response.matrix.value_or(payload.reels), config),
            .winAmount = win,
            .grandTotalWin =
                Slot::FirstPositive({payload.grandTotalWin, std::max(win, payload.moneyBag.result.winInCash)}),
            .winLines = payload.lineWins.empty() ? Slot::ConvertWaysWins(payload.waysWins, config.reelCount)
                                                 : ConvertWinningLines(payload.lineWins, config.reelCount),
            .balance = response.player.balance.value_or(currentBalance + win),
            .hasFeature = payload.respinTriggered};
}

RespinData ConvertRespin(const ServerPayload& payload, const Matrix& landed, const Slot::GameConfig& config) {
    return {.respinMatrix = payload.respinMatrix ? Slot::ConvertReelsToMatrix(*payload.respinMatrix, config) : landed,
            .respinWinAmount = payload.respinWinAmount,
            .respinLineWins = ConvertWinningLines(payload.respinLineWins, config.reelCount)};
}

} // namespace Platform::Games::SL_QADO::InitDataConverter
