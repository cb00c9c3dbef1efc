/*
 * Turns the server's init and spin messages into the configuration and spin results that the game
 * manager works with. Init data missing an essential part fails an Expect, while faulty spin data
 * is logged and replaced by a fallback so the round can go on. The configuration made first is
 * needed for each spin: its grid size shapes the matrix and numbers the winning cells, and its
 * symbols resolve names to ids.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_QOVI::InitDataConverter {

Configuration ConvertToGameConfig(const InitData& init) {
    Expect(init.gameData.has_value(), "game data");
    Expect(init.uiData && init.uiData->paylines && init.uiData->paylines->symbols, "a symbol table");
    Expect(init.player.has_value(), "a player");
    const Slot::History::ServerGameData& data = *init.gameData;
    Configuration result;
    Slot::GameConfig& config = result.game;
    config.reelCount = config.rowCount = 3;
    // The grid is derived from the paylines, which hold one row index per reel: lines {1,1,1},
    // {0,0,0} and {2,2,2} give three reels and, with 2 as the deepest row, three rows. Without
    // lines it stays three by three.
    if (data.lines && !data.lines->empty()) {
        config.reelCount = int(data.lines->front().size());
        int deepest = 0;
        for (const std::vector<int>& line : *data.lines)
            for (const int row : line) deepest = std::max(deepest, row);
        config.rowCount = deepest + 1;
        config.paylines = *data.lines;
    }
    config.paylineCount = data.lines ? int(data.lines->size()) : data.totalLines;
    config.availableBets = data.bets;
    // This id stands unless a symbol's name contains "wild" in any case; with several such names,
    // the last one sets it.
    config.wildSymbolId = 11;
    config.scatterSymbolId = -1;
    for (const ServerSymbolInfo& symbol : *init.uiData->paylines->symbols) {
        Expect(symbol.name.has_value(), "a name for every symbol");
        const bool isWild = Contains(ToLower(*symbol.name), "wild");
        config.symbols.push_back(
            {.id = symbol.id, .name = *symbol.name, .multipliers = {symbol.payout}, .isWild = isWild});
        if (isWild) config.wildSymbolId = symbol.id;
    }
    // The stake divisor is the number of paylines unless the features give a multiplier of at
    // least 1.
    config.creditDivisor = config.paylineCount;
    if (init.features) {
        if (init.features->betMultiplier >= 1) config.creditDivisor = init.features->betMultiplier;
        result.anyPayouts = init.features->anyPayouts;
    }
    return result;
}

// A grid with the wrong number of rows is not read in part: the error is logged and a grid of
// zeros of the configured size takes its place.
Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& rows, const Slot::GameConfig& config) {
    const int rowCount = config.rowCount, reelCount = config.reelCount;
    if (!rows || int(rows->size()) != rowCount) {
        Log::Error("Invalid server reels: expected {0} rows, got {1}", rowCount, Slot::History::RowCountOf(rows));
        return Slot::History::ZeroGrid(reelCount, rowCount);
    }
    return Slot::History::ReadGrid(*rows, reelCount, rowCount);
}

namespace {

// A numeric id is taken as it stands, without a look at the symbol table. Failing that, the name
// is matched regardless of case, and a line that matches nothing gets 0.
int SymbolOf(const ServerWinLine& line, const Slot::GameConfig& config) {
    if (const std::optional<int> id = ParseInt(line.symbolId); id && !line.symbolId.empty()) return *id;
    if (line.symbolName.empty()) return 0;
    for (const Slot::SymbolInfo& symbol : config.symbols)
        if (EqualsIgnoreCase(symbol.name, line.symbolName)) return symbol.id;
    // The mixed combinations pay without a symbol of their own.
    if (!StartsWithIgnoreCase(line.symbolName, "Any"))
        Log::Warning("[ConvertWinningLines] Unknown symbolName: {0}", line.symbolName);
    return 0;
}

} // namespace

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines, const Slot::GameConfig& config) {
    const int reelCount = config.reelCount;
    std::vector<WinLine> converted;
    for (const ServerWinLine& line : lines) {
        WinLine win{.lineId = line.lineIndex,
                    .symbolId = SymbolOf(line, config),
                    .winAmount = line.winAmount > 0 ? line.winAmount : line.payout};
        for (const std::string& cell : line.positions) {
            const std::vector<std::string> parts = Split(cell, ",");
            const std::optional<int> row = parts.size() >= 2 ? ParseInt(parts[0]) : std::nullopt;
            const std::optional<int> column = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
            // Cells are numbered row by row: "1,2" on three reels becomes 1 * 3 + 2 = 5. A
            // position that does not parse is logged and left out, and the rest of the line is
            // kept.
            if (row && column) win.positions.push_back(*row * reelCount + *column);
            else Log::Warning("[ConvertWinningLines] Failed to parse position string: {0}", cell);
        }
        // The cells are worked out from the payline only if the server sent no positions at all; a
        // list whose entries all failed to parse leaves the win without cells.
        if (line.positions.empty())
            win.positions = Slot::History::CellsFromPayline(config, line.lineIndex, line.matchCount);
        converted.push_back(std::move(win));
    }
    return converted;
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload());
    // The first amount counts only when positive; otherwise the total is used, for the win and the
    // grand total alike.
    const double win = payload.winAmount > 0 ? payload.winAmount : payload.totalWin;
    // An empty lineWins list still takes precedence, since winningLines is read only when lineWins
    // is absent.
    const std::vector<ServerWinLine> lines =
        payload.lineWins.value_or(payload.winningLines.value_or(std::vector<ServerWinLine>{}));
    return {.resultMatrix = ConvertReelsToMatrix(response.matrix ? response.matrix : payload.reels, config),
            .winAmount = win,
            .grandTotalWin = win,
            .winLines = ConvertWinningLines(lines, config),
            .balance = Slot::History::BalanceAfter(response.player, currentBalance, win)};
}

} // namespace Platform::Games::SL_QOVI::InitDataConverter
