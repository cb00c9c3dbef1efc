/*
 * Turns the server's init message and spin answers into the structures the common slot round works
 * with. The init yields a game config, which the later conversions need for its row count and
 * paylines. A spin answer then becomes a result with its win lines, board and free-spin counts,
 * while whatever the common result has no place for goes to a separate record filled in the same
 * call. Nothing is kept between calls, so the caller holds the config and passes it back in.
 */
#include "InitDataConverter.h"

#include "kit/session/Answer.h"

namespace Platform::Games::SL_ZUNO::InitDataConverter {
namespace {

std::optional<int> FlatIndex(const Slot::ServerPosition& position, const Slot::GameConfig& config) {
    return TryGetFlatIndex(position.row, position.col, FlatReelCount, config.rowCount, "a win");
}

// Keeps the server's order. The list can be shorter than the input, or empty when no position lies
// on the board.
std::vector<int> FlatIndices(const std::vector<Slot::ServerPosition>& positions, const Slot::GameConfig& config) {
    std::vector<int> flat;
    for (const Slot::ServerPosition& position : positions)
        if (const std::optional<int> index = FlatIndex(position, config)) flat.push_back(*index);
    return flat;
}

/// Where the server names no cells, the first reels of the payline, as many as the match.
std::vector<int> PaylineCells(const ServerLineWin& win, const Slot::GameConfig& config) {
    std::vector<int> cells;
    const int line = win.GetLineIndex();
    // An index outside the config's paylines gives no cells, and ConvertWinningLines then drops
    // the win from the lines.
    if (line < 0 || line >= int(config.paylines.size())) return cells;
    const std::vector<int>& rows = config.paylines[line];
    // The smallest of the three bounds keeps the loop inside the payline even if the match count
    // exceeds it. With rows {1, 1, 1, 1, 1} and a match of 3 on five reels, the cells are 5, 6 and
    // 7.
    const int reels = std::min({win.GetMatchCount(), config.reelCount, int(rows.size())});
    for (int reel = 0; reel < reels; ++reel) cells.push_back(reel + rows[reel] * config.reelCount);
    return cells;
}

} // namespace

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    Slot::GameConfig config;
    config.reelCount = 5;
    // FlatIndex takes this row count as its bound, so it also decides which win positions count as
    // on the board.
    config.rowCount = init.gameData.totalLines == 1024 ? 4 : 3;
    config.wildSymbolId = -1;
    // Stands unless a symbol below is recognised as the scatter. The wild has no such default and
    // stays -1 when no symbol qualifies.
    config.scatterSymbolId = 4;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines.value_or(std::vector<std::vector<int>>{});
    config.availableBets = init.gameData.bets.value_or(std::vector<double>{});
    // A zero or negative divisor from the server is replaced by the default.
    config.creditDivisor = init.gameData.creditDivisor > 0 ? init.gameData.creditDivisor : DefaultCreditDivisor;
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        Expect(!symbol.name.empty(), "a name for every symbol");
        // Only the name is lowered for matching. The group is compared as sent, so "Wild" as a
        // group does not match.
        const std::string name = ToLower(symbol.name);
        const std::string group = symbol.group.value_or("");
        const bool isWild = Contains(name, "wild") || group == "wild";
        const bool namesScatter = Contains(name, "bonus") || Contains(name, "uspin");
        // Wider than the test that sets scatterSymbolId: a name with "scatter" or "moneybag" flags
        // the symbol as a scatter but does not by itself make it the config's scatter id.
        const bool isScatter =
            group == "scatter" || namesScatter || Contains(name, "scatter") || Contains(name, "moneybag");
        std::vector<double> multipliers = symbol.payout.value_or(std::vector<double>{});
        // The config holds the payouts in the opposite order to the server's, so {50, 10, 5}
        // becomes {5, 10, 50}.
        std::ranges::reverse(multipliers);
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = std::move(multipliers),
                                  .isWild = isWild,
                                  .isScatter = isScatter,
                                  .minMatch = symbol.minMatch});
        // With several matching symbols the last one in the table wins, here and for the scatter
        // below.
        if (isWild) config.wildSymbolId = symbol.id;
        if (group == "scatter" || namesScatter) config.scatterSymbolId = symbol.id;
    }
    return config;
}

// Transposes the board: rows {1, 2, 3, 4, 5} and {6, 7, 8, 9, 10} become reels {1, 6}, {2, 7} and
// so on. Cells past the fifth column are ignored. Reels that got no cell are removed, so fewer
// than five reels can come back.
std::optional<Matrix> ConvertServerRowsToClientColumns(const std::vector<std::vector<int>>& rows) {
    if (rows.empty()) return std::nullopt;
    Matrix columns(FlatReelCount);
    for (const std::vector<int>& row : rows)
        for (int column = 0; column < FlatReelCount; ++column)
            if (column < int(row.size())) columns[column].push_back(row[column]);
    // A short row leaves its reel short, which the caller refuses.
    std::erase_if(columns, [](const std::vector<int>& reel) { return reel.empty(); });
    return columns;
}

std::vector<WinLine> ConvertWinningLines(const ServerPayload& payload, const Slot::GameConfig& config) {
    std::vector<WinLine> lines;
    for (const ServerLineWin& win : payload.lineWins)
        lines.push_back(
            {.lineId = win.GetLineIndex(),
             .symbolId = win.symbolId,
             .positions = win.positions.empty() ? PaylineCells(win, config) : FlatIndices(win.positions, config),
             .winAmount = win.winInCash});
    // Ways wins count only when there are no line wins at all. They carry no line number, so their
    // place in the list serves as the id.
    if (payload.lineWins.empty())
        for (std::size_t index = 0; index < payload.waysWins.size(); ++index) {
            const ServerWaysWin& win = payload.waysWins[index];
            lines.push_back({.lineId = int(index),
                             .symbolId = win.symbolId,
                             .positions = FlatIndices(win.matchedPositions, config),
                             .winAmount = win.winInCash});
        }
    // The scatter's pay is a line of its own, unless the server already sent it as one of the scatter symbol's.
    constexpr int scatterLineId = 999, scatterLineSymbol = 4;
    // Compares as floats with a relative tolerance, so rounding in the last digits does not list
    // the same pay twice. It reads the scatter without a check, which holds because the condition
    // below tests for one first.
    const auto paysScatter = [&](const WinLine& line) {
        const float amount = float(line.winAmount), scatter = float(payload.scatter->winInCash);
        return line.symbolId == scatterLineSymbol &&
               std::abs(amount - scatter) <= 1e-6f * std::max(std::abs(amount), std::abs(scatter));
    };
    if (payload.scatter && payload.scatter->winInCash > 0 && std::ranges::none_of(lines, paysScatter))
        lines.push_back({.lineId = scatterLineId,
                         .symbolId = scatterLineSymbol,
                         .positions = FlatIndices(payload.scatter->positions, config),
                         .winAmount = payload.scatter->winInCash});
    // A line without cells has nothing to show. Removing it leaves the paid amount alone, since
    // the result takes its win from the payload and not from the sum of the lines.
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    return lines;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config, ZunoResult& extra) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    Slot::SpinResult result;
    result.winAmount = Slot::FirstPositive({payload.winAmount, payload.lineWin, payload.totalWin});
    result.grandTotalWin = payload.grandTotalWin > 0 ? payload.grandTotalWin : result.winAmount;
    // Without a server balance, 100 in hand and a win of 5 give 105.
    result.balance = response.player.balance.value_or(currentBalance + result.winAmount);
    result.winLines = ConvertWinningLines(payload, config);
    // The answer's own matrix when it sends one, else its payload's reels, each row as long as the server wrote it.
    const std::optional<Slot::ServerMatrix>& board = response.matrix ? response.matrix : payload.reels;
    result.resultMatrix = Slot::ConvertReelsToMatrix(board.value_or(Slot::ServerMatrix{}));

    Slot::FreeSpinData& counts = result.freeSpinData;
    // The payload's own free-spin fields take precedence, and the freeGames record is read only
    // when all of them are unset. A free spin with none remaining ends the round even if the
    // server does not flag it.
    if (payload.freeSpinsRemaining > 0 || payload.freeSpinsAwarded > 0 || payload.isFreeSpin) {
        counts.totalRoundWin = payload.totalFreeSpinsWin > 0 ? payload.totalFreeSpinsWin : payload.totalRoundWin;
        counts.spinsRemaining = payload.freeSpinsRemaining;
        counts.isRoundOver = payload.isRoundOver || (payload.isFreeSpin && payload.freeSpinsRemaining == 0);
    } else if (payload.freeGames) {
        const ServerFreeGamesResult& games = *payload.freeGames;
        counts.totalRoundWin = games.totalFreeGamesWin;
        counts.spinsUsed = games.played;
        // Ten awarded and three played leave seven. The count never goes below zero here.
        counts.spinsRemaining = std::max(games.totalAwarded - games.played, 0);
        counts.isRoundOver = games.totalAwarded > 0 && games.played >= games.totalAwarded;
    }
    // Runs after the counts above because a trigger overwrites the spins remaining. An award
    // during a free spin is not marked as a trigger by this branch; it still reaches the caller
    // through extra.freeSpinsAwarded.
    if (payload.freeSpinsAwarded >= 1 && !payload.isFreeSpin) {
        counts.isTriggered = true;
        counts.spinsAwarded = payload.freeSpinsAwarded;
        // A trigger that awards 10 but reports 0 remaining starts with 10.
        counts.spinsRemaining = payload.freeSpinsRemaining >= 1 ? payload.freeSpinsRemaining : payload.freeSpinsAwarded;
    } else if (payload.freeGames && payload.freeGames->triggered) {
        counts.isTriggered = true;
        counts.spinsAwarded = payload.freeGames->totalAwarded;
        counts.spinsRemaining = payload.freeGames->totalAwarded - payload.freeGames->played;
    }

    // Cash counts only from a triggered feature that has a result. The wheel must also have the
    // type "MULTIPLIER", while the money bag counts whatever its type.
    const auto cashOf = [](const std::optional<ServerDeferredResult>& feature, bool multiplierOnly) {
        if (!feature || !feature->triggered || !feature->result) return 0.0;
        if (multiplierOnly && feature->result->type != "MULTIPLIER") return 0.0;
        return feature->result->winInCash;
    };
    // Replaces the whole record, so nothing from an earlier answer survives. The scatter cells
    // must be filled in after this, and they stay empty when the payload has no scatter.
    extra = {.above = payload.above,
             .below = payload.below,
             .awaitingNudge = payload.awaitingNudge,
             .nudgeOptions = payload.nudgeOptions,
             .jackpot = payload.jackpot,
             .deferredWin = cashOf(payload.moneyBag, false) + cashOf(payload.uSpin, true),
             .isFreeSpin = payload.isFreeSpin,
             .freeSpinsAwarded = payload.freeSpinsAwarded};
    if (payload.scatter) extra.scatterPositions = FlatIndices(payload.scatter->positions, config);
    return result;
}

} // namespace Platform::Games::SL_ZUNO::InitDataConverter
