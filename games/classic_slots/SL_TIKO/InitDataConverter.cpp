#include "InitDataConverter.h"

namespace Platform::Games::SL_TIKO::InitDataConverter {
namespace {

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
                                  .minMatch = symbol.minMatch >= 1 ? symbol.minMatch : 3});
    if (init.features) config.creditDivisor = init.features->baseCoinValue > 0 ? init.features->baseCoinValue : 1;
    return config;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload());
    const double win = payload.winAmount > 0 ? payload.winAmount : payload.totalWin;
    const std::optional<ServerTwinDialsBonus>& bonus = payload.twinDialsBonus;
    const bool isTriggered = bonus && bonus->isTriggered;
    const double bag = payload.moneyBag && payload.moneyBag->result ? payload.moneyBag->result->winInCash : 0;
    const double feature = (isTriggered ? bonus->totalWinAmount : 0) + bag;
    Outcome outcome{
        .spin = {.resultMatrix = Slot::ConvertReelsToMatrix(response.matrix.value_or(payload.reels), config),
                 .winAmount = win,
                 .grandTotalWin = payload.grandTotalWin > 0 ? payload.grandTotalWin : std::max(win, feature),
                 .winLines = ConvertWinningLines(payload.winningLines, payload.waysWins, config.reelCount),
                 .balance = response.player.balance.value_or(currentBalance + win)}};
    if (isTriggered)
        outcome.twinDials = TwinDialsBonusData{.totalWinAmount = bonus->totalWinAmount,
                                               .greenWheelValue = bonus->greenWheelValue,
                                               .redWheelValue = bonus->redWheelValue,
                                               .greenWheelStopIndex = bonus->greenWheelStopIndex,
                                               .redWheelStopIndex = bonus->redWheelStopIndex,
                                               .wheelType = bonus->GetEffectiveWheelType()};
    return outcome;
}

} // namespace Platform::Games::SL_TIKO::InitDataConverter
