/*
 * Turns parsed server records into the game's config and spin results. The config comes first,
 * because its reel count and scatter id steer how a result's line wins and scatter pay are
 * converted. A result's grid is turned from rows into reels, searched for scatters, and only then
 * moved into the outcome. The functions keep no state between calls; a grid cell that cannot be
 * read fails the whole conversion.
 */
#include "kit/classic_slot/LineConverter.h"

#include "kit/session/Answer.h"

namespace Kit::Classic::InitDataConverter {

GameConfig ConvertToGameConfig(const InitData& init, const Json& message, GameConfig defaults) {
    // The raw message is asked because the InitData record holds default values for a part that
    // was not sent, which look like an empty part.
    if (!message["gameData"].IsObject() || !message["uiData"]["paylines"]["symbols"].IsArray())
        throw std::runtime_error("Initialization payload is missing gameData or uiData.paylines.symbols.");
    GameConfig config = std::move(defaults);
    const int fallbackLines = config.paylineCount;
    const std::vector<std::vector<int>>& lines = init.gameData.lines;
    // The rows are as many as the lowest row that a line passes.
    int lowest = -1;
    for (const std::vector<int>& line : lines)
        for (const int row : line) lowest = std::max(lowest, row);
    // A line [0, 1, 3, 1, 0] has 3 as its lowest row and gives 4 rows; more than 8 are cut to 8,
    // and without lines the default stays.
    if (lowest >= 0) config.rowCount = std::min(lowest + 1, 8);
    config.symbolCount = int(init.uiData.paylines.symbols.size());
    // A sent total of at least 1 counts first, then the number of lines sent, which may be 0, and
    // the default only when no lines array came.
    config.paylineCount = init.gameData.totalLines >= 1            ? init.gameData.totalLines
                          : message["gameData"]["lines"].IsArray() ? int(lines.size())
                                                                   : fallbackLines;
    config.paylines = lines;
    config.availableBets = init.gameData.bets;
    config.freeGames = init.features.freeGames;
    if (config.freeGames) config.initialFreeSpins = config.freeGames->spinsCount;
    for (const ServerSymbolInfo& symbol : init.uiData.paylines.symbols) {
        SymbolInfo& info = config.symbols.emplace_back(SymbolInfo{
            .id = symbol.id,
            .name = symbol.name,
            .description = symbol.description,
            .multipliers = {symbol.multiplier.rbegin(), symbol.multiplier.rend()},
            .isWild = ContainsIgnoreCase(symbol.name, "wild"),
            .isScatter = ContainsIgnoreCase(symbol.name, "scatter"),
        });
        // The highest pay is taken as that for five of a kind, so three pays begin at 3 and five
        // pays at 1; 0 means no pays.
        info.minMatch = info.multipliers.empty() ? 0 : 6 - int(info.multipliers.size());
        // With several wild names the last one wins, and with none the default id stays; the same
        // holds for scatter.
        if (info.isWild) config.wildSymbolId = info.id;
        if (info.isScatter) config.scatterSymbolId = info.id;
    }
    return config;
}

Matrix ConvertMatrix(const Json& rows, const GameConfig&) {
    if (!rows.IsArray() || rows.Size() == 0) {
        Log::Error("Invalid server matrix: matrix is null or empty");
        Expect(false, "a matrix with rows");
    }
    if (!rows[0].IsArray()) return {};
    return ReadGrid(rows, int(rows[0].Size()), int(rows.Size()));
}

// Rows go in and reels come out: the rows 2 3 and 4 5 become the reels 2 4 and 3 5.
Matrix ReadGrid(const Json& rows, int reelCount, int rowCount) {
    Matrix matrix(reelCount, std::vector<int>(rowCount, 0));
    bool whole = true;
    for (int reel = 0; reel < reelCount; ++reel)
        for (int row = 0; row < rowCount; ++row) {
            const Json& line = rows[row];
            if (!line.IsArray() || std::size_t(reel) >= line.Size()) {
                Log::Error("Invalid server data at row {}, col {}", row, reel);
                whole = false;
                continue;
            }
            const Json& cell = line[reel];
            const std::optional<int> id = cell.IsNumber() ? cell.ToInt() : ParseInt(cell.AsString());
            if (!id) Log::Error("Failed to parse symbol: {}", cell.IsString() ? cell.AsString() : cell.Dump());
            whole = whole && id.has_value();
            matrix[reel][row] = id.value_or(0);
        }
    // Each cell that cannot be read is told; the round then fails, as a reel never shows a symbol that was not sent.
    Expect(whole, "a symbol in every cell");
    return matrix;
}

std::vector<WinLine> ConvertWinningLines(const std::vector<ServerLineWin>& lines, const GameConfig& config) {
    std::vector<WinLine> converted;
    for (const ServerLineWin& line : lines) {
        // Unlike a grid cell, an id that is no number does not fail the round but becomes 0.
        const std::optional<int> symbol =
            line.symbolId.IsNumber() ? line.symbolId.ToInt() : ParseInt(line.symbolId.AsString());
        WinLine& win = converted.emplace_back(
            WinLine{.lineId = line.lineIndex, .symbolId = symbol.value_or(0), .winAmount = line.payout});
        // With five reels [1, 2] becomes 1 * 5 + 2 = 7; a position with fewer than two numbers is
        // left out, while its line stays.
        for (const ServerLineWinPosition& cell : line.positions)
            if (cell.position.size() >= 2)
                win.positions.push_back(cell.position[0] * config.reelCount + cell.position[1]);
    }
    return converted;
}

int CountSymbol(const Matrix& matrix, int symbolId) {
    int count = 0;
    for (const std::vector<int>& reel : matrix) count += int(std::ranges::count(reel, symbolId));
    return count;
}

// Numbers cells as ConvertWinningLines does, but by the grid's own width, so the two agree when
// the grid has config.reelCount reels.
std::vector<int> FindSymbolPositions(const Matrix& matrix, int symbolId) {
    std::vector<int> positions;
    const int reels = int(matrix.size());
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < int(matrix[reel].size()); ++row)
            if (matrix[reel][row] == symbolId) positions.push_back(reel + row * reels);
    return positions;
}

std::optional<FreeSpinData> ConvertFreeSpinData(const ServerPayload& payload) {
    // A free games record, when sent, decides alone; the payload's flat fields count only without
    // it.
    if (const std::optional<ServerFreeGamesState>& state = payload.freeGames) {
        if (!state->triggered && !state->retriggered) return std::nullopt;
        // A retrigger reports 0 awarded spins even when totalSpins is 15, but still passes on the
        // spins left.
        return FreeSpinData{.isTriggered = true,
                            .spinsAwarded = state->retriggered ? 0 : std::max(0, state->totalSpins),
                            .remainingSpins = std::max(0, state->spinsRemaining)};
    }
    if (!payload.isFreeSpinsTriggered) return std::nullopt;
    return FreeSpinData{.isTriggered = true,
                        .spinsAwarded = std::max(0, payload.freeSpinsAwarded),
                        .remainingSpins = std::max(0, payload.freeSpinsRemaining)};
}

SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             const GameConfig& config) {
    const ServerPayload& payload = response.payload;
    const double win = payload.winAmount;
    const std::optional<double> balance = response.player ? response.player->balance : std::nullopt;
    Matrix matrix = ConvertMatrix(response.matrix, config);
    std::vector<WinLine> lines = ConvertWinningLines(payload.lineWins, config);
    const int scatter = config.scatterSymbolId;
    const int scatters = CountSymbol(matrix, scatter);
    // The scatter pay gets a line of its own with lineId -1, but only when the grid has a scatter
    // to show it on; the result's scatterWin keeps the pay either way.
    if (payload.scatterWin > 0 && scatters > 0) {
        lines.push_back({.lineId = -1,
                         .symbolId = scatter,
                         .positions = FindSymbolPositions(matrix, scatter),
                         .winAmount = payload.scatterWin});
    }
    // The balance is the player's if sent, else outBalance, else the old balance plus the win. The
    // grid is moved away here, so whatever reads it has to come before.
    SpinResult result{.outcome = {.matrix = std::move(matrix),
                                  .winAmount = win,
                                  .grandTotalWin = win,
                                  .balance = balance.value_or(payload.outBalance.value_or(currentBalance + win)),
                                  .winLines = std::move(lines)},
                      .freeSpinData = ConvertFreeSpinData(payload),
                      .freeGames = payload.freeGames,
                      .scatterWin = payload.scatterWin,
                      .globalMultiplier = payload.globalMultiplier > 0 ? payload.globalMultiplier : 1};
    // Completed free games count as inactive and without spins, whatever the record's other fields
    // say.
    if (const std::optional<ServerFreeGamesState>& state = payload.freeGames) {
        result.serverSpinsRemaining = state->isCompleted ? 0 : std::max(0, state->spinsRemaining);
        result.isFreeSpinActive = state->active && !state->isCompleted;
    } else {
        result.serverSpinsRemaining = std::max(0, payload.freeSpinsRemaining);
        result.isFreeSpinActive = payload.isFreeSpinActive;
    }
    return result;
}

} // namespace Kit::Classic::InitDataConverter
