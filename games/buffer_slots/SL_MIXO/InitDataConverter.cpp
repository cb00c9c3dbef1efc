/*
 * Turns the server's messages into the game's own data: the init message becomes the configuration
 * and symbol roles, and a spin response becomes an outcome. The configuration comes first, because
 * its paylines and grid size are what spin data is later checked and numbered against. Cells are
 * numbered row by row, as reel + reelCount * row, in line wins, orb prizes and mystery positions
 * alike. A bad payline index or cell key is logged and skipped, so the rest of the spin still
 * converts.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_MIXO::InitDataConverter {

// Assumes the pays run up to a full line, one per match length. With 5 reels, 3 pays give 5 - 3 +
// 1 = 3 and 4 pays give 2. More pays than reels stop at 1, and a symbol without pays gets 0.
int DeriveMinMatch(int payCount, int reelCount) { return payCount == 0 ? 0 : std::max(1, reelCount - payCount + 1); }

Config ConvertToGameConfig(const InitData& init) {
    Config result;
    Slot::GameConfig& config = result.game;
    const ServerGameData data = init.gameData.value_or(ServerGameData{});
    // A payline holds one row per reel, so the length of the first gives the reel count; without
    // lines it is 5.
    config.reelCount = !data.lines.empty() ? int(data.lines.front().size()) : 5;
    config.rowCount = 3;
    config.paylineCount = data.totalLines > 0 ? data.totalLines : int(data.lines.size());
    config.paylines = data.lines;
    config.availableBets = data.bets;
    config.wildSymbolId = config.scatterSymbolId = -1;
    const auto symbols = BufferRow::SymbolsOf(init.uiData);
    // Without symbols the result still carries the grid, paylines and bets.
    if (!symbols) return result;
    for (const ServerSymbolInfo& symbol : *symbols) {
        // The role is matched on the server's name, ignoring case and outer spaces. The display
        // name is only what the symbol is called, so rewording it does not change a role.
        const std::string role = ToLower(Trim(symbol.name));
        const bool isKnown = role == "wild" || role == "scatter" || role == "orb" || role == "mystery";
        // The symbol is still added below, but takes no role.
        if (symbol.isSpecialSymbol && !isKnown)
            Log::Error("[InitDataConverter] Symbol id {0} (name '{1}') is flagged special but matches no known role. "
                       "The name-matching stopgap needs updating.",
                       symbol.id, symbol.name);
        BufferRow::AddSymbol(config, {.id = symbol.id,
                                      .name = symbol.displayName.empty() ? symbol.name : symbol.displayName,
                                      .multipliers = symbol.multiplier,
                                      .isWild = role == "wild",
                                      .isScatter = role == "scatter",
                                      .minMatch = DeriveMinMatch(int(symbol.multiplier.size()), config.reelCount)});
        // If two symbols share a role, the later one keeps it.
        if (role == "wild") result.roles.wild = symbol.id;
        if (role == "scatter") result.roles.scatter = symbol.id;
        if (role == "orb") result.roles.orb = symbol.id;
        if (role == "mystery") result.roles.mystery = symbol.id;
    }
    return result;
}

std::vector<WinLine> ConvertLineWins(const std::vector<std::optional<ServerLineWin>>& wins,
                                     const Slot::GameConfig& config) {
    std::vector<WinLine> lines;
    for (const std::optional<ServerLineWin>& win : wins) {
        if (!win) continue;
        // Checked against the lines themselves, since paylineCount may come from totalLines and
        // differ from their number.
        if (win->lineIndex < 0 || win->lineIndex >= int(config.paylines.size())) {
            Log::Error("[InitDataConverter] Win references payline {0}, outside the lines sent at init — win not "
                       "shown.",
                       win->lineIndex);
            continue;
        }
        const std::vector<int>& payline = config.paylines[win->lineIndex];
        WinLine line{.lineId = win->lineIndex, .symbolId = -1, .winAmount = win->win};
        // The server sends reels only; the row comes from the payline. With 5 reels and payline
        // 1,1,0,1,1, reel 1 becomes cell 1 + 5 * 1 = 6 and reel 2 becomes cell 2. A win without
        // positions is kept, with its amount and no cells.
        for (const int reel : win->positions.value_or(std::vector<int>{})) {
            if (reel < 0 || reel >= config.reelCount || reel >= int(payline.size())) continue;
            const int row = payline[reel];
            if (row < 0 || row >= config.rowCount) continue;
            line.positions.push_back(reel + config.reelCount * row);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<int> TryParseCellKey(std::string_view key, const Slot::GameConfig& config, std::string_view source) {
    // An empty key is skipped without a log entry.
    if (key.empty()) return std::nullopt;
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon == key.size() - 1) {
        Log::Error("[InitDataConverter] {0} key '{1}' is not in the expected row:col form — cell skipped.", source,
                   key);
        return std::nullopt;
    }
    const std::optional<int> row = ParseInt(std::string(key.substr(0, colon)));
    const std::optional<int> col = ParseInt(std::string(key.substr(colon + 1)));
    if (!row || !col) {
        Log::Error("[InitDataConverter] Could not read row/col out of {0} key '{1}' — cell skipped.", source, key);
        return std::nullopt;
    }
    // Both parts need their own check: on 5 reels, "0:5" would otherwise become cell 5, which is
    // really row 1, column 0.
    if (*row < 0 || *row >= config.rowCount || *col < 0 || *col >= config.reelCount) {
        Log::Error("[InitDataConverter] {0} key '{1}' is outside the {2}x{3} grid — cell skipped.", source, key,
                   config.rowCount, config.reelCount);
        return std::nullopt;
    }
    // The key has the row first: "2:3" on 5 reels is 3 + 5 * 2 = 13.
    return *col + config.reelCount * *row;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload{});
    const ServerResultFeatures features = response.features.value_or(ServerResultFeatures{});
    Outcome outcome;
    outcome.spin.winAmount = payload.currentWinning;
    BufferRow::ReadLanding(outcome.spin, response.matrix, response.player, currentBalance, payload.currentWinning,
                           config);
    outcome.spin.winLines = ConvertLineWins(payload.lineWins, config);
    if (features.freeGame)
        outcome.freeGame = FreeGameData{.isFreeGame = features.freeGame->isFreeGame,
                                        .spinsRemaining = features.freeGame->freeGameCount,
                                        .spinsAwarded = features.freeGame->freeGameAdded,
                                        .roundWin = features.freeGame->totalRoundWin};
    if (features.holdAndSpin) {
        const ServerHoldAndSpinResult& hold = *features.holdAndSpin;
        // This replaces the whole struct, so it must run before the orb prizes are filled in
        // below.
        outcome.holdAndSpin = {.active = hold.active,
                               .triggered = hold.triggered,
                               .spinsRemaining = hold.spinsRemaining,
                               .roundWin = hold.totalOrbPayout};
    }
    // Read even when the response has no hold-and-spin block, so prizes can be present while the
    // feature is not active.
    for (const auto& [key, prize] : payload.orbPrizeMap)
        if (const auto cell = TryParseCellKey(key, config, "orbPrizeMap")) outcome.holdAndSpin.orbPrizes[*cell] = prize;
    // Only the key counts here: it marks the cell as a mystery position, whatever its text.
    for (const auto& [key, text] : response.cellMetadata)
        if (const auto cell = TryParseCellKey(key, config, "cellMetadata")) outcome.mysteryPositions.push_back(*cell);
    return outcome;
}

} // namespace Platform::Games::SL_MIXO::InitDataConverter
