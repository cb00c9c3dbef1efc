/*
 * Turns the server's init and spin records into the values the client works with. Symbols must go
 * into the configuration before a feature's symbol is looked up in it, and its reel and row counts
 * must be set before wins or a landed grid are converted, since both are read from there.
 */
#include "kit/buffer_reels/Records.h"

namespace Kit::BufferRow {

int ReelCountOf(const ServerGameData& data) {
    const auto& lines = data.lines;
    // Tested left to right: no list, an empty list, then an empty first entry. Only the first line
    // counts, so lines of {1,1,1} and {0,0,0} give 3.
    return lines && !lines->empty() && lines->front() ? int(lines->front()->size()) : 5;
}

int ResolveCreditDivisor(const ServerGameData& data, int fallback) {
    // The record starts at 0, so a divisor that was not sent and one sent as 0 or less both take
    // the fallback.
    if (data.creditDivisor > 0) return data.creditDivisor;
    Log::Error("[InitDataConverter] Init carried no creditDivisor — total bet assumed to be bet x {0}.", fallback);
    return fallback;
}

std::vector<double> ReadBets(const std::optional<std::vector<double>>& bets) {
    if (!bets || bets->empty())
        Log::Error("[InitDataConverter] Init carried no bet levels — the bet controls will do nothing.");
    return bets.value_or(std::vector<double>{});
}

void AddSymbol(Slot::GameConfig& config, Slot::SymbolInfo symbol) {
    // The id must be read before the symbol is moved into the list below.
    if (symbol.isWild) config.wildSymbolId = symbol.id;
    if (symbol.isScatter) config.scatterSymbolId = symbol.id;
    config.symbols.push_back(std::move(symbol));
}

int ResolveFeatureSymbolId(std::optional<int> symbolId, std::string_view feature, const Slot::GameConfig& config) {
    if (!symbolId) {
        Log::Error("[InitDataConverter] features.{0} names no symbolId — its trigger symbol is unknown.", feature);
        return -1;
    }
    const Slot::SymbolInfo* symbol = config.FindSymbol(*symbolId);
    if (!symbol) {
        Log::Error("[InitDataConverter] features.{0} names symbol {1}, which is not in the symbol table.", feature,
                   *symbolId);
        return -1;
    }
    if (!symbol->isScatter)
        Log::Error("[InitDataConverter] features.{0} names symbol {1} ('{2}'), which is not a scatter.", feature,
                   *symbolId, symbol->name);
    return *symbolId;
}

WinLine ConvertWaysWin(const ServerWaysWin& win, int index, const Slot::GameConfig& config, WaysWinOptions options) {
    WinLine line{.lineId = options.numbersWins ? index : -1, .symbolId = win.symbolId, .winAmount = win.winInCash};
    for (const Slot::ServerPosition& cell : win.matchedPositions) {
        // The index names the win in the log even where the wins are not numbered.
        const std::string source = fmt::format("waysWins[{0}] cell ({1},{2})", index, cell.row, cell.col);
        if (const auto flat = TryGetFlatIndex(cell.row, cell.col, config.reelCount, config.rowCount, source))
            line.positions.push_back(*flat);
    }
    return line;
}

void ReadLanding(Slot::SpinResult& spin, const std::optional<Slot::ServerMatrix>& matrix,
                 const Slot::ServerPlayer& player, double currentBalance, double win, const Slot::GameConfig& config) {
    // Only a missing balance is worked out, for example 90 and a win of 15 give 105; a balance
    // sent as 0 stands.
    spin.balance = player.balance.value_or(currentBalance + win);
    spin.resultMatrix = ConvertMatrixToColumns(matrix, config.reelCount, config.rowCount);
}

} // namespace Kit::BufferRow
