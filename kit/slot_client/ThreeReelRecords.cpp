/*
 * Turns a three-reel server's records into the client's own: the init into a `GameConfig` and a
 * `GameInit` around it, each result into a `SpinResult`. The header's templates deal with a game's
 * own feature, line and payload types, then call these functions with the base records. The
 * configuration made from the init is needed again for each spin, whose cells are laid out by it.
 */
#include "kit/slot_client/ThreeReelRecords.h"

namespace Kit::Slot::ThreeReel {

GameConfig ConvertToGameConfig(const GameInitData& init, const ServerFeatures* features, SymbolMarks marks) {
    GameConfig config;
    // Fixed whatever `marks` says; only the flags of the symbols below depend on it.
    config.wildSymbolId = 1;
    config.scatterSymbolId = 10;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines;
    config.availableBets = init.gameData.bets;
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        const bool byId = marks == SymbolMarks::ById;
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = {symbol.payout},
                                  .isWild = byId ? symbol.id == 1 || symbol.id == 2 : symbol.group == "wild",
                                  .isScatter = byId ? symbol.id >= 10 && symbol.id <= 13 : symbol.group == "scatter",
                                  .minMatch = symbol.minMatch >= 1 ? symbol.minMatch : 3});
    }
    // A coin value of 0 or less becomes 1, so the divisor is above 0 whenever features are given.
    if (features) config.creditDivisor = features->baseCoinValue > 0 ? features->baseCoinValue : 1;
    return config;
}

GameInit ToGameInit(const GameInitData& init, GameConfig config) {
    return {std::move(config), init.player.balance.value_or(0), init.jackpotData.values};
}

WinLine ConvertLine(const ServerLine& line, int symbolId, double win, int& unnumbered, int reelCount) {
    // The caller's count moves on only for a line with neither number, so it has to be shared by
    // all lines of one result.
    const int lineId = line.lineIndex >= 0 ? line.lineIndex : line.lineId >= 0 ? line.lineId : unnumbered++;
    return {.lineId = lineId,
            .symbolId = symbolId,
            .positions = line.matchedPositions.empty() ? FlatPositions(line.positions, reelCount)
                                                       : FlatPositions(line.matchedPositions, reelCount),
            .winAmount = win};
}

SpinResult ConvertSpin(const std::optional<ServerMatrix>& matrix, const ServerPlayer& player,
                       const ServerPayload& payload, std::vector<WinLine> lines, double currentBalance,
                       const GameConfig& config, double featureWin, BadCells bad) {
    const double win = payload.winAmount > 0 ? payload.winAmount : payload.totalWin;
    // The bag adds to the features, not to the win: a win of 2, features of 10 and a bag of 3
    // total 13, not 15.
    const double bag = payload.moneyBag && payload.moneyBag->result ? payload.moneyBag->result->winInCash : 0;
    return {.resultMatrix = ConvertReelsToMatrix(matrix.value_or(payload.reels), bad, config),
            .winAmount = win,
            .grandTotalWin = payload.grandTotalWin > 0 ? payload.grandTotalWin : std::max(win, featureWin + bag),
            .winLines = std::move(lines),
            .balance = player.balance.value_or(currentBalance + win)};
}

} // namespace Kit::Slot::ThreeReel
