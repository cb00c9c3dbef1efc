#include "InitDataConverter.h"

namespace Platform::Games::SL_QOWE::InitDataConverter {
namespace {

constexpr int reels = 5, rows = 3;

std::optional<int> TokenId(const std::string& text) {
    static const std::map<std::string, int, std::less<>> tokens{
        {"driftwild", driftstepWildId},
        {"driftwildbonus", driftstepWildId + bonusVariant},
        {"driftwildjackpot", driftstepWildId + jackpotVariant},
        {"stwild", stackedWildId},
        {"stwildbonus", stackedWildId + bonusVariant},
        {"stwildjackpot", stackedWildId + jackpotVariant},
    };
    if (const auto found = tokens.find(text); found != tokens.end()) return found->second;
    return std::nullopt;
}

} // namespace

Configuration ConvertToGameConfig(const InitData& init) {
    Expect(init.gameData.has_value(), "game data");
    Expect(init.player.has_value(), "a player");
    Configuration result;
    Slot::GameConfig& config = result.game;
    config.reelCount = reels;
    config.rowCount = rows;
    config.wildSymbolId = 0;
    config.scatterSymbolId = result.bonusSymbolId;
    config.paylines = init.gameData->lines.value_or(std::vector<std::vector<int>>{});
    config.paylineCount = init.gameData->lines ? int(init.gameData->lines->size()) : 25;
    config.availableBets = init.gameData->bets;
    if (init.uiData && init.uiData->paylines) {
        for (const ServerSymbolInfo& symbol : init.uiData->paylines->symbols) {
            config.symbols.push_back({.id = symbol.id,
                                      .name = symbol.displayName.value_or(symbol.name),
                                      .multipliers = symbol.multiplier,
                                      .isWild = symbol.name == "Wild",
                                      .isScatter = symbol.name == "Bonus"});
            result.scatterMultipliers[symbol.id] = symbol.scatterMultiplier;
            if (symbol.name == "Wild") config.wildSymbolId = symbol.id;
            if (symbol.name == "Bonus") result.bonusSymbolId = config.scatterSymbolId = symbol.id;
            if (symbol.name == "Jackpot") result.jackpotSymbolId = symbol.id;
        }
    }
    if (init.features && init.features->wheelBonus) result.wheelBonus = *init.features->wheelBonus;
    return result;
}

Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& matrixRows,
                            const std::optional<std::map<std::string, std::string>>& cellMetadata) {
    if (!matrixRows || int(matrixRows->size()) != rows) {
        Log::Error("Invalid server matrix: expected 3 rows, got {0}",
                   matrixRows ? std::to_string(matrixRows->size()) : "");
        return Matrix(reels, std::vector<int>(rows, 0));
    }
    Matrix matrix(reels);
    for (int column = 0; column < reels; ++column) {
        for (int row = 0; row < rows; ++row) {
            const std::vector<std::string>& serverRow = (*matrixRows)[row];
            int id = 0;
            if (int(serverRow.size()) <= column) {
                Log::Error("Invalid server data at row {0}, col {1}", row, column);
            } else {
                std::string text = serverRow[column];
                if (cellMetadata)
                    if (const auto cell = cellMetadata->find(fmt::format("{0}:{1}", row, column));
                        cell != cellMetadata->end())
                        text = cell->second;
                if (const std::optional<int> number = ParseInt(text)) id = *number;
                else if (const std::optional<int> token = TokenId(text)) id = *token;
                else Log::Error("Failed to parse symbol: {0}", text);
            }
            matrix[column].push_back(id);
        }
    }
    return matrix;
}

std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, const Slot::GameConfig& config) {
    std::vector<WinLine> lines;
    for (const ServerLineWin& win : wins) {
        WinLine line{.lineId = win.lineIndex, .symbolId = -1, .winAmount = win.win};
        if (win.lineIndex >= 0 && win.lineIndex < int(config.paylines.size())) {
            const std::vector<int>& payline = config.paylines[win.lineIndex];
            for (const int reel : win.positions)
                if (reel >= 0 && reel < int(payline.size())) line.positions.push_back(payline[reel] * reels + reel);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Configuration& config) {
    Expect(response.payload.has_value(), "a payload");
    const ServerSpinFeatures features = response.features.value_or(ServerSpinFeatures());
    Outcome outcome;
    Slot::SpinResult& spin = outcome.spin;
    spin.resultMatrix = ConvertReelsToMatrix(response.matrix, response.cellMetadata);
    spin.winAmount = spin.grandTotalWin = response.payload->currentWinning;
    spin.winLines = ConvertLineWins(response.payload->lineWins, config.game);
    // Without the server's balance the win is taken on the one shown, from which the stake is already gone.
    spin.balance = response.player.balance.value_or(currentBalance + spin.winAmount);
    outcome.freeGame = features.freeGame;
    if (features.freeGame)
        spin.freeSpinData = {.spinsRemaining = features.freeGame->freeGameCount,
                             .totalRoundWin = features.freeGame->totalRoundWin};
    if (features.wheelBonus && features.wheelBonus->triggered) outcome.wheelBonus = features.wheelBonus;
    if (features.driftstepWilds && features.driftstepWilds->hasDriftstepWild)
        outcome.driftstepWildPositions = features.driftstepWilds->positions;
    if (features.stackedWilds && features.stackedWilds->hasStackedWild)
        outcome.stackedWildReels = features.stackedWilds->reels;
    return outcome;
}

} // namespace Platform::Games::SL_QOWE::InitDataConverter
