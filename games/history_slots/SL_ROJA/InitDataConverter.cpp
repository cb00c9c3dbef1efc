/*
 * Turns the server's start message and its spin responses into the structures the game plays from.
 * The configuration is built first, because each spin conversion takes it back as `config` for the
 * wild id and the paylines. A spin goes through the grid, then the win lines, then the balance and
 * the free-spin figures, and no state is kept between calls. Missing required parts stop a
 * conversion through `Expect`, while a malformed grid or symbol id is logged and replaced or
 * skipped.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_ROJA {

// Tests the fixed ids, not `GameConfig::wildSymbolId`, so a wild that the symbol table places at
// some other id does not count here.
bool IsWild(int symbolId) {
    return symbolId == wildId || symbolId == wild2xId || symbolId == wild3xId || symbolId == wild5xId;
}

namespace InitDataConverter {
int GetWildSymbolIdForMultiplier(int multiplier) {
    switch (multiplier) {
    case 2: return wild2xId;
    case 3: return wild3xId;
    case 5: return wild5xId;
    default: return wildId;
    }
}

Configuration ConvertToGameConfig(const InitData& init) {
    Expect(init.gameData.has_value(), "game data");
    Expect(init.uiData.has_value(), "a symbol table");
    Expect(init.player.has_value(), "a player");
    Configuration result;
    Slot::GameConfig& config = result.game;
    config.reelCount = reelCount;
    config.rowCount = rowCount;
    // These two ids hold only until the symbol table below names a wild or a scatter.
    config.wildSymbolId = wildId;
    config.scatterSymbolId = scatterId;
    config.paylines = init.gameData->lines.value_or(std::vector<std::vector<int>>{});
    // The count is the server's own figure rather than the size of `paylines`, which is empty when
    // no lines are sent.
    config.paylineCount = init.gameData->totalLines;
    config.availableBets = init.gameData->bets;
    for (const ServerSymbolInfo& symbol : init.uiData->paylines.symbols) {
        // Lowered only for the substring tests, so "Wild" and "WILD" both match; the stored name
        // keeps its case.
        const std::string name = ToLower(symbol.name);
        config.symbols.push_back({.id = symbol.id,
                                  .name = symbol.name,
                                  .multipliers = symbol.multiplier.value_or(std::vector<double>{}),
                                  .isWild = Contains(name, "wild"),
                                  .isScatter = Contains(name, "scatter")});
        // The last of each wins, so a table that lists the multiplier wilds after the plain one moves the id.
        if (config.symbols.back().isWild) config.wildSymbolId = symbol.id;
        if (config.symbols.back().isScatter) config.scatterSymbolId = symbol.id;
    }

    FeatureConfig& features = result.features;
    // Without features the defaults of `FeatureConfig` stand: a bet multiplier of 100, 8 initial
    // free spins and no buying.
    if (init.features) {
        const ServerFeatures& server = *init.features;
        if (server.buyFeature) {
            features.buyFeatureEnabled = server.buyFeature->enabled;
            features.buyFeatureCostMultiplier = server.buyFeature->costMultiplier;
        }
        // A multiplier of 0, the record's default, is raised to 1 so that neither the stake nor
        // `creditDivisor` can become zero.
        features.betMultiplier = std::max(server.betMultiplier, 1);
        features.maxWinMultiplier = server.maxWinMultiplier;
        features.minWinMultiplier = server.minWinMultiplier;
        if (server.freeSpins) {
            features.initialFreeSpins = server.freeSpins->initialSpins;
            if (server.freeSpins->overlayScatter)
                features.extraSpinsData = server.freeSpins->overlayScatter->extraSpins;
        }
    }
    // Set outside the branch above, so the default of 100 reaches the common configuration too
    // when the server sends no features.
    config.creditDivisor = features.betMultiplier;
    return result;
}

Matrix ConvertReelsToMatrix(const std::optional<Slot::ServerMatrix>& rows, const std::vector<ServerWinLine>& lines,
                            const std::optional<std::map<std::string, int>>& stickyWilds,
                            const Slot::GameConfig& config) {
    // Only the number of rows is checked here. An absent grid, or one of another height, gives a
    // full-sized substitute, so callers can still index every cell.
    if (!rows || int(rows->size()) != rowCount) {
        Log::Error("Invalid server reels: expected 4 rows, got {0}", Slot::History::RowCountOf(rows));
        return Slot::History::ZeroGrid(reelCount, rowCount);
    }
    // By "column_row".
    std::map<std::string, int> multipliers;
    // Win-line details go in first and sticky wilds after them, so where both name a cell the
    // sticky multiplier stands. A sticky key "1_3", row 1 and column 3, is stored as "3_1" to
    // match the lookup below.
    for (const ServerWinLine& line : lines)
        for (const WildDetail& detail : line.wildDetails)
            multipliers[Slot::CellKey(detail.col, detail.row)] = detail.multiplier;
    // Sticky keys name the row first.
    if (stickyWilds)
        for (const auto& [key, multiplier] : *stickyWilds)
            if (const auto cell = Slot::ReadCellKey(key))
                multipliers[Slot::CellKey(cell->second, cell->first)] = multiplier;

    Matrix matrix = Slot::History::ReadGrid(*rows, reelCount, rowCount,
                                            [](const std::string& text) { return ParseInt(Trim(text)); });
    for (int column = 0; column < reelCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            int& id = matrix[column][row];
            const auto multiplier = multipliers.find(fmt::format("{0}_{1}", column, row));
            // Only a cell holding the configured wild id changes: a multiplier of 3 makes it 14,
            // and one of 4 makes it the plain 11. An entry for a cell with another symbol has no
            // effect.
            if (id == config.wildSymbolId && multiplier != multipliers.end())
                id = GetWildSymbolIdForMultiplier(multiplier->second);
        }
    }
    return matrix;
}

// Keeps the server's order, but drops a line whose symbol id is not a number, so the result can be
// shorter than the input and its indexes need not match.
std::vector<WinLine> ConvertWinningLines(const std::vector<ServerWinLine>& lines, const Slot::GameConfig& config) {
    std::vector<WinLine> converted;
    for (const ServerWinLine& line : lines) {
        const std::optional<int> symbolId = ParseInt(Trim(line.symbolId));
        if (!symbolId) {
            Log::Error("Failed to parse symbolId: {0}", line.symbolId);
            continue;
        }
        WinLine win{.lineId = line.lineIndex, .symbolId = *symbolId, .winAmount = line.payout};
        if (!line.positions.empty()) {
            // A cell's number counts along the rows: [2, 3] becomes 2 * 5 + 3 = 13. A pair with
            // fewer than two numbers is passed over.
            for (const std::vector<int>& pair : line.positions)
                if (pair.size() >= 2) win.positions.push_back(pair[0] * reelCount + pair[1]);
        } else {
            // With no positions sent, the cells are worked out from the configured payline of this
            // index and the number of matches.
            win.positions = Slot::History::CellsFromPayline(config, line.lineIndex, line.matchCount);
        }
        converted.push_back(std::move(win));
    }
    return converted;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    const std::optional<ServerFreeSpinResult> fs =
        response.features ? response.features->freeSpins : std::optional<ServerFreeSpinResult>();
    const std::optional<ServerFreeSpinState>& state = payload.freeSpinState;
    // Reads a figure from this spin's feature result if it was sent, else from the free-spin
    // state, else gives 0. If the result omits `spinsRemaining` and the state says 7, the answer
    // is 7; a sent 0 counts as an answer and hides the state's figure.
    const auto count = [&](std::optional<int> ServerFreeSpinResult::* ofResult, int ServerFreeSpinState::* ofState) {
        if (fs && (*fs).*ofResult) return *((*fs).*ofResult);
        return state ? (*state).*ofState : 0;
    };

    Outcome outcome;
    Slot::SpinResult& spin = outcome.spin;
    const std::optional<std::map<std::string, int>> sticky =
        state ? state->stickyWilds : std::optional<std::map<std::string, int>>();
    spin.resultMatrix = ConvertReelsToMatrix(payload.reels, payload.winningLines, sticky, config);
    // Both totals take the win of this spin alone; the win of the whole round travels in
    // `freeSpinData.totalRoundWin`.
    spin.winAmount = payload.totalWin;
    spin.grandTotalWin = payload.totalWin;
    spin.winLines = ConvertWinningLines(payload.winningLines, config);
    spin.balance = Slot::History::BalanceAfter(response.player, currentBalance, payload.totalWin);
    // Awarded spins count only with a trigger. The round's win is the payload's when above zero,
    // else the state's: 0 in the payload and 12.5 in the state give 12.5. For the end of the
    // round, the feature result has precedence over the payload.
    spin.freeSpinData = {.isTriggered = fs && fs->triggered,
                         .spinsAwarded = fs && fs->triggered ? fs->spinsAwarded : 0,
                         .spinsUsed = count(&ServerFreeSpinResult::spinsUsed, &ServerFreeSpinState::spinsUsed),
                         .spinsRemaining =
                             count(&ServerFreeSpinResult::spinsRemaining, &ServerFreeSpinState::spinsRemaining),
                         .totalRoundWin = payload.totalRoundWin > 0 ? payload.totalRoundWin
                                          : state                   ? state->totalRoundWin
                                                                    : 0,
                         .isRoundOver = fs && fs->isRoundOver ? *fs->isRoundOver : payload.isRoundOver};
    outcome.stickyWilds = sticky;
    outcome.isBought = state && state->isBought;
    // Star scatters are passed on only when they triggered, so a present `overlayScatter` in the
    // outcome means that spins were added.
    if (fs && fs->overlayScatter && fs->overlayScatter->isTriggered) {
        const ServerOverlayScatter& stars = *fs->overlayScatter;
        outcome.overlayScatter = OverlayScatterData{stars.count, stars.extraSpins, stars.positions};
    }
    return outcome;
}

} // namespace InitDataConverter
} // namespace Platform::Games::SL_ROJA
