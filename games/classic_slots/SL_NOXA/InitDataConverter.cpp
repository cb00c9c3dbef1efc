#include "InitDataConverter.h"

namespace Platform::Games::SL_NOXA::InitDataConverter {
namespace {

/// A number, or a text that holds one.
std::optional<int> IdOf(const Json& value) {
    if (value.IsNumber()) return value.ToInt();
    if (value.IsString()) return ParseInt(value.AsString());
    return std::nullopt;
}

std::vector<int> Flat(const std::vector<ServerPosition>& cells, int reelCount) {
    std::vector<int> positions;
    for (const ServerPosition& cell : cells) positions.push_back(cell.row * reelCount + cell.col);
    return positions;
}

/// [row, col] pairs count as cells, one-number lists and plain values as flat indices.
std::vector<int> Flat(const Json& positions, int reelCount) {
    std::vector<int> flat;
    if (!positions.IsArray()) return flat;
    for (const Json& item : positions.Items()) {
        if (item.IsArray() && item.Size() >= 2 && item[0].IsNumber() && item[1].IsNumber())
            flat.push_back(item[0].AsInt() * reelCount + item[1].AsInt());
        else if (item.IsArray() && item.Size() == 1 && item[0].IsNumber()) flat.push_back(item[0].AsInt());
        else if (const std::optional<int> index = IdOf(item)) flat.push_back(*index);
    }
    return flat;
}

double Positive(double first, double otherwise) { return first > 0 ? first : otherwise; }

} // namespace

GameConfig ConvertToGameConfig(const InitData& init) {
    GameConfig config;
    const PaylineData* paylines = init.uiData && init.uiData->paylines ? &*init.uiData->paylines : nullptr;
    if (paylines) config.symbolCount = int(paylines->symbols.size());
    if (init.gameData) {
        config.paylineCount = init.gameData->totalLines;
        config.paylines = init.gameData->lines;
        config.availableBets = init.gameData->bets;
        config.creditDivisor = init.gameData->creditDivisor > 0 ? init.gameData->creditDivisor : 1;
    }
    config.features = init.features;
    if (paylines)
        for (const ServerSymbolInfo& symbol : paylines->symbols)
            config.symbols.push_back({.id = symbol.id,
                                      .name = symbol.name,
                                      .description = symbol.description,
                                      .group = symbol.group,
                                      .multipliers = {symbol.payout},
                                      .isWild = !symbol.multiplier.empty(),
                                      .wildMultiplier = symbol.multiplier.empty() ? 1 : int(symbol.multiplier.front()),
                                      .minMatch = symbol.minMatch >= 1 ? symbol.minMatch : 3});
    return config;
}

Matrix ConvertReelsToMatrix(const Json& reels, const Json& matrix, const GameConfig& config) {
    const Json& rows = matrix.IsNull() ? reels : matrix;
    if (!rows.IsArray() || rows.Size() == 0 || !rows[0].IsArray()) {
        Log::Error("Invalid server reels/matrix: sourceReels is null or empty");
        return Matrix(config.reelCount, std::vector<int>(config.rowCount, 0));
    }
    Matrix columns(rows[0].Size(), std::vector<int>(rows.Size(), 0));
    for (std::size_t reel = 0; reel < columns.size(); ++reel)
        for (std::size_t row = 0; row < rows.Size(); ++row)
            if (rows[row].IsArray() && reel < rows[row].Size()) columns[reel][row] = IdOf(rows[row][reel]).value_or(0);
    return columns;
}

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines,
                                         const std::vector<ServerWaysWin>& ways, const GameConfig& config) {
    std::vector<WinLine> converted;
    int unnumbered = 0;
    for (const ServerWinLine& line : lines) {
        const int id = line.lineIndex >= 0 ? line.lineIndex : line.lineId >= 0 ? line.lineId : unnumbered++;
        converted.push_back({.lineId = id,
                             .symbolId = IdOf(line.symbolId).value_or(0),
                             .positions = line.matchedPositions.empty() ? Flat(line.positions, config.reelCount)
                                                                        : Flat(line.matchedPositions, config.reelCount),
                             .winAmount = Positive(line.payout, line.winAmount)});
    }
    if (!lines.empty()) return converted;
    for (std::size_t index = 0; index < ways.size(); ++index)
        converted.push_back({.lineId = int(index),
                             .symbolId = IdOf(ways[index].symbolId).value_or(0),
                             .positions = Flat(ways[index].matchedPositions, config.reelCount),
                             .winAmount = ways[index].winInCash});
    return converted;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload{});
    const double win = Positive(payload.winAmount, payload.totalWin);
    const std::optional<double> balance = response.player ? response.player->balance : std::nullopt;
    return {.matrix = ConvertReelsToMatrix(payload.reels, response.matrix, config),
            .winAmount = win,
            .grandTotalWin = Positive(payload.grandTotalWin, win),
            .balance = balance.value_or(currentBalance + win),
            .winLines = ConvertWinningLines(payload.winningLines, payload.waysWins, config),
            .isRoundOver = payload.isRoundOver};
}

} // namespace Platform::Games::SL_NOXA::InitDataConverter
