/*
 * Turns the server's init and spin records into the game's own config and result. The config comes
 * first, since each later conversion reads its reel and row counts. A spin response then passes
 * through ConvertServerResponseToSpinResult, which has the reels and the winning lines converted
 * and adds the balance and the free-spin data. Nothing is kept between calls.
 */
#include "InitDataConverter.h"

#include "kit/classic_slot/LineConverter.h"
#include "kit/session/Answer.h"

namespace Platform::Games::SL_DUKI::InitDataConverter {

GameConfig ConvertToGameConfig(const InitData& init) {
    GameConfig config;
    const std::vector<std::vector<int>>& lines = init.gameData.lines;
    // With no lines to measure, three reels are assumed.
    config.reelCount = lines.empty() ? 3 : int(lines.front().size());
    config.paylineCount = init.gameData.totalLines;
    config.activeLine = init.gameData.activeLine;
    config.availableBets = init.gameData.bets;
    for (const Slot::ThreeReel::ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        // The reference holds until the next emplace_back, which may move the elements, so it is
        // used within this pass alone.
        const SymbolInfo& info = config.symbols.emplace_back(SymbolInfo{.id = symbol.id,
                                                                        .name = symbol.name,
                                                                        .multipliers = {symbol.payout},
                                                                        .isWild = symbol.group == "wild",
                                                                        .isScatter = symbol.group == "bonus",
                                                                        .minMatch = symbol.minMatch});
        // A later symbol of the same group replaces an earlier one here, and a group that does not
        // occur leaves the config's default id in place.
        if (info.isWild) config.wildSymbolId = info.id;
        if (info.isScatter) config.scatterSymbolId = info.id;
        if (symbol.group == "blank") config.blankSymbolId = info.id;
    }
    return config;
}

Matrix ConvertReelsToMatrix(const Json& reels, const GameConfig& config) {
    const int rows = config.totalResponseRowCount;
    if (!reels.IsArray() || reels.Size() == 0) {
        Log::Error("Invalid server reels: serverReels is null or empty");
        // Its symbol 0 is the bonus: a grid of zeros would land bonuses that the server never sent.
        Expect(false, "a matrix with rows");
    }
    // The server sends rows while a matrix is listed by reel, so five rows on three reels become
    // three lists of five.
    return Kit::Classic::InitDataConverter::ReadGrid(reels, config.reelCount, rows);
}

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinningLine>& lines, const GameConfig& config) {
    // With five rows sent and three shown this is -1, so the cell [3, 1] becomes (3 - 1) * 3 + 1 =
    // 7. Cells of fewer than two numbers are left out below.
    const int offset = -((config.totalResponseRowCount - config.rowCount) / 2);
    std::vector<WinLine> converted;
    for (const ServerWinningLine& line : lines) {
        WinLine& win =
            converted.emplace_back(WinLine{.lineId = line.lineIndex, .symbolId = -1, .winAmount = line.payout});
        for (const std::vector<int>& cell : line.positions)
            if (cell.size() >= 2) win.positions.push_back((cell[0] + offset) * config.reelCount + cell[1]);
    }
    return converted;
}

// Without a balance from the server, the win is added to the balance passed in: 100 and a win of 5
// give 105. No stake is deducted here. A paid spin never sets isRoundOver; a free spin does once
// none remain.
SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             const GameConfig& config) {
    const ServerPayload& payload = response.payload;
    const double win = payload.totalWin;
    const std::optional<double> balance = response.player ? response.player->balance : std::nullopt;
    SpinResult result{.outcome = {.matrix = ConvertReelsToMatrix(payload.reels, config),
                                  .winAmount = win,
                                  .grandTotalWin = win,
                                  .balance = balance.value_or(currentBalance + win),
                                  .winLines = ConvertWinningLines(payload.winningLines, config),
                                  .isRoundOver = payload.isFreeSpin && payload.freeSpinsRemaining < 1},
                      .serverSpinsRemaining = payload.freeSpinsRemaining,
                      .freeSpinsMultiplier = payload.freeSpinsMultiplier};
    // The free-spin total is taken over whenever features are present, the award only when free
    // games were triggered.
    if (const std::optional<ServerResultFeatures>& features = payload.features) {
        if (features->freeGamesTriggered)
            result.freeSpinData =
                FreeSpinData{.isTriggered = true, .spinsAwarded = features->awardedSpins, .boxId = features->boxId};
        result.serverFreeSpinTotalWin = features->freeSpinTotalWin;
    }
    return result;
}

} // namespace Platform::Games::SL_DUKI::InitDataConverter
