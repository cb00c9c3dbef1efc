/*
 * Turns the server's messages into the records the game plays from. ConvertToGameConfig reads the
 * init and settles the symbol ids, paylines and bets. Its Configuration is needed again for each
 * spin, because ConvertServerResponseToSpinResult passes it to ConvertLineWins to find the cells
 * of a win. The spin's grid goes through ConvertReelsToMatrix, which lays the cell metadata over
 * the texts before reading them as ids. No changing state is kept between calls.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_QOWE::InitDataConverter {
namespace {

constexpr int reels = 5, rows = 3;

// Gives the id of a wild's token, or nothing for an unknown text. A variant adds its thousands to
// the base id, so "driftwildbonus" is 13 + 1000 = 1013 and "stwildjackpot" is 14 + 2000 = 2014;
// the remainder by 1000 gives the base wild back.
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
    // The wild and scatter ids start as defaults, 0 and 12, and stand unless a symbol named "Wild"
    // or "Bonus" turns up below.
    config.wildSymbolId = 0;
    config.scatterSymbolId = result.bonusSymbolId;
    config.paylines = init.gameData->lines.value_or(std::vector<std::vector<int>>{});
    // Without lines from the server the list stays empty while the count is 25; a list that is
    // present, even an empty one, sets the count by its size.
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
        Log::Error("Invalid server matrix: expected 3 rows, got {0}", Slot::History::RowCountOf(matrixRows));
        return Slot::History::ZeroGrid(reels, rows);
    }
    // A copy, since the overrides are written into it. The loops walk the grid and not the
    // metadata: the key "1:3" replaces row 1, column 3, while a key outside the grid or past the
    // end of a short row has no effect.
    Slot::ServerMatrix texts = *matrixRows;
    if (cellMetadata)
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < reels && column < int(texts[row].size()); ++column)
                if (const auto cell = cellMetadata->find(fmt::format("{0}:{1}", row, column));
                    cell != cellMetadata->end())
                    texts[row][column] = cell->second;
    return Slot::History::ReadGrid(texts, reels, rows, [](const std::string& text) {
        // Numbers are tried first; a text that is neither number nor token yields nothing, which
        // is left to ReadGrid.
        if (const std::optional<int> number = ParseInt(text)) return number;
        return TokenId(text);
    });
}

std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, const Slot::GameConfig& config) {
    std::vector<WinLine> lines;
    for (const ServerLineWin& win : wins)
        lines.push_back({.lineId = win.lineIndex,
                         .symbolId = -1,
                         .positions = Slot::History::LineCells(config, win.lineIndex, win.positions),
                         .winAmount = win.win});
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
    spin.balance = Slot::History::BalanceAfter(response.player, currentBalance, spin.winAmount);
    // The free game is passed on whenever present, even with `isFreeGame` false, whereas the wheel
    // and both kinds of wilds below need their own flag set.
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
