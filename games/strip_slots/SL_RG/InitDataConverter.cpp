/*
 * Turns the server's init and spin messages into the records the game plays from, refusing those
 * without the parts it needs and dropping line wins that it cannot place. The configuration comes
 * from the game data and the symbol table, and the filler pick draws on the list gathered there.
 * For a spin the matrix is converted first, because the cells of the line wins are then checked
 * against it. Nothing is kept between calls: the current balance and whether a round is running
 * come from the caller.
 */
#include "InitDataConverter.h"

#include "kit/session/Answer.h"

namespace Platform::Games::SL_RG {

int GameConfig::PickReelFillerSymbolId(const GameConfig* config) {
    // The 0 is returned without a look at the symbol table, so it is an id even where the table
    // lists no such symbol.
    if (!config || config->reelFillerSymbolIds.empty()) return 0;
    return config->reelFillerSymbolIds[Random::Range(0, int(config->reelFillerSymbolIds.size()))];
}

namespace InitDataConverter {

/// Grid positions are counted on five reels, whatever the matrix.
constexpr int flatReelCount = 5;

GameConfig ConvertToGameConfig(const InitData& init) {
    Expect(init.gameData.has_value(), "game data");
    Expect(init.uiData && init.uiData->paylines && init.uiData->paylines->symbols, "a symbol table");
    Expect(init.player.has_value(), "a player");
    const ServerGameData& gameData = *init.gameData;
    const std::vector<ServerSymbolInfo>& symbols = *init.uiData->paylines->symbols;

    GameConfig config;
    config.reelCount = 5;
    config.rowCount = 4;
    config.wildSymbolId = 0;
    config.scatterSymbolId = -1;
    config.paylineCount = gameData.totalLines;
    config.paylines = gameData.lines;
    config.availableBets = gameData.bets;
    // The stake is the bet times the number of lines: with 20 lines a bet of 0.10 stakes 2.00. A
    // line count of 0 leaves the field at the value that stands for the default.
    config.totalBetMultiplier = gameData.totalLines;
    if (init.features && init.features->jackpotTiers) config.jackpotTiers = *init.features->jackpotTiers;
    for (const ServerSymbolInfo& symbol : symbols) {
        const bool isWild = Contains(ToLower(symbol.name), "wild");
        config.symbols.push_back(
            {.id = symbol.id, .name = symbol.name, .multipliers = symbol.multiplier, .isWild = isWild});
        // Only ids 0 to 8 become fillers, which keeps the bonus (12) and Inferno (13) symbols off
        // reels that show no result.
        if (symbol.id >= 0 && symbol.id <= GameConfig::RGLastReelFillerSymbolId)
            config.reelFillerSymbolIds.push_back(symbol.id);
        if (isWild) config.wildSymbolId = symbol.id;
        // The bonus symbol is known by its description, the wild by its name. If several entries
        // match, the last one in the table wins.
        if (ToLower(symbol.description) == "bonus") config.bonusSymbolId = symbol.id;
    }
    // Must follow the loop, which finds the bonus id; without a bonus symbol both ids stay -1.
    config.scatterSymbolId = config.bonusSymbolId;
    return config;
}

Matrix ConvertMatrixToReels(const std::optional<Slot::ServerMatrix>& serverMatrix) {
    if (!serverMatrix || serverMatrix->empty()) {
        // Logged before the check, because the failed check throws and nothing after it runs.
        Log::Error("Invalid server matrix: no rows were returned.");
        Expect(false, "a matrix with rows");
    }
    return Slot::ConvertReelsToMatrix(*serverMatrix);
}

namespace {

/// -1 unless the entry is a [row, col] pair that lies on the matrix.
int CellOf(const std::optional<ServerLineWinPosition>& entry, const Matrix& reelMatrix) {
    if (!entry || !entry->position || entry->position->size() != 2) return -1;
    const std::optional<int> row = (*entry->position)[0].ToInt();
    const std::optional<int> col = (*entry->position)[1].ToInt();
    // The column is checked before it is used as an index: the matrix is a list of reels, each a
    // list of rows.
    if (!row || !col || *row < 0 || *col < 0 || *col >= int(reelMatrix.size())) return -1;
    if (*row >= int(reelMatrix[*col].size())) return -1;
    // Row 2, column 3 becomes 2 * 5 + 3 = 13.
    return *row * flatReelCount + *col;
}

} // namespace

std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& serverLineWins, const Matrix& reelMatrix) {
    std::vector<WinLine> lines;
    for (const ServerLineWin& win : serverLineWins) {
        const std::optional<int> symbolId = ParseInt(win.symbolId);
        if (!win.positions || !symbolId) continue;
        std::vector<int> cells;
        for (const std::optional<ServerLineWinPosition>& entry : *win.positions)
            if (const int cell = CellOf(entry, reelMatrix); cell >= 0) cells.push_back(cell);
        // A win that loses only some of its cells is kept, with its full payout and the cells that
        // remain.
        if (cells.empty()) continue;
        lines.push_back({.lineId = win.lineIndex, .symbolId = *symbolId, .positions = cells, .winAmount = win.payout});
    }
    return lines;
}

SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                             [[maybe_unused]] const GameConfig& config, bool inFreeSpins) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;

    SpinResult result;
    result.resultMatrix = ConvertMatrixToReels(response.matrix);
    result.winAmount = payload.winAmount;
    result.grandTotalWin = payload.winAmount;
    result.linesWinAmount = payload.linesWinAmount;
    result.winLines = ConvertLineWins(payload.lineWins, result.resultMatrix);
    // Without a balance from the server the win is added to the caller's: 100 and a win of 7.5
    // give 107.5.
    result.balance = response.player.balance.value_or(currentBalance + payload.winAmount);
    result.isFreeSpin = payload.isFreeSpin;
    if (const auto& jackpot = payload.jackpotBonus)
        result.jackpotBonusData = JackpotBonusData{.isTriggered = jackpot->triggered,
                                                   .scatterCount = jackpot->scatterCount,
                                                   .tier = jackpot->tier,
                                                   .tierName = jackpot->tierName,
                                                   .multiplier = jackpot->multiplier,
                                                   .tierPayout = jackpot->tierPayout,
                                                   .totalWon = jackpot->totalWon};
    if (const auto& spins = payload.freeSpins) {
        Slot::FreeSpinData& data = result.freeSpinData;
        data.spinsRemaining = spins->remaining;
        data.totalRoundWin = spins->totalWon;
        // A paid spin with nothing remaining does not count as the end of a round; the spin itself
        // must have been free.
        data.isRoundOver = payload.isFreeSpin && spins->remaining == 0;
        // Spins won within a round only add to what remains; the round counts down what the server says is left.
        data.isTriggered = spins->triggered && !inFreeSpins;
        // Outside a round this is the number just won; within one it is all that is left. With 5
        // added and 12 remaining, the first gives 5 and the second 12.
        data.spinsAwarded = inFreeSpins ? std::max(spins->remaining, 0) : spins->spinsAdded;
        if (spins->triggered) result.scatterWin = spins->scatterWin;
    }
    return result;
}

} // namespace InitDataConverter
} // namespace Platform::Games::SL_RG
