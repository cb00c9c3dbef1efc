/*
 * Turns the parsed init and spin messages into the values the game works with: a game
 * configuration with the feature settings beside it, and a spin result with its free-games block.
 * The init has to be converted first, because GameManager passes the resulting configuration back
 * in with each spin's answer, and its reel and row counts bound the cells read there. Where the
 * init contradicts itself, the mismatch is logged and one fixed source is preferred. Nothing is
 * kept here between calls; results are returned by value.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_KOMZ::InitDataConverter {
namespace {

// A count of zero or below is treated as not sent, so the ways label then shows 243.
int ResolveWaysCount(const BufferRow::ServerGameData& data) {
    if (data.totalLines > 0) return data.totalLines;
    Log::Error("[InitDataConverter] Init carried no totalLines — the ways label assumes {0}.", FallbackWaysCount);
    return FallbackWaysCount;
}

// A missing list gives no paylines. With 5 reels and 3 rows, 0,1,2,1,0 passes, while 0,1,3,1,0 is
// logged because row 3 lies outside 0..2.
std::vector<std::vector<int>> ConvertPaylines(const std::optional<std::vector<std::optional<std::vector<int>>>>& lines,
                                              int reelCount, int rowCount) {
    std::vector<std::vector<int>> converted;
    if (!lines) return converted;
    for (std::size_t index = 0; index < lines->size(); ++index) {
        const std::optional<std::vector<int>>& line = (*lines)[index];
        // The null test has to come first, since the size and row checks read through the
        // optional.
        const bool isBad = !line || int(line->size()) != reelCount ||
                           std::ranges::any_of(*line, [&](int row) { return row < 0 || row >= rowCount; });
        if (isBad) {
            std::string entries = "null";
            if (line) entries = fmt::format("{}", fmt::join(*line, ","));
            Log::Error("[InitDataConverter] Payline {0} is not {1} rows within 0..{2}: [{3}].", index, reelCount,
                       rowCount - 1, entries);
        }
        // A bad line is logged but still takes its place, a null one as an empty line, so the
        // lines after it keep the positions the server gave them.
        converted.push_back(line.value_or(std::vector<int>{}));
    }
    return converted;
}

} // namespace

// Accepts two forms: a map keyed by match count, which wins when both are sent, or a plain list
// that starts at the shortest count. On 5 reels, pays of 5, 10 and 50 for 3, 4 and 5 matches are
// laid out as 0, 0, 5, 10, 50, reversed to 50, 10, 5, 0, 0 and trimmed to 50, 10, 5.
std::vector<double> ConvertPaytable(const ServerSymbolInfo& symbol, int reelCount) {
    std::vector<double> pays;
    if (symbol.payouts) {
        // Counts that the map leaves out stay at 0. The clamp keeps a negative reel count from
        // becoming a huge size.
        pays.assign(std::max(reelCount, 0), 0);
        for (const auto& [key, pay] : *symbol.payouts) {
            const std::optional<int> count = ParseInt(key);
            // The range check guards the write below, where count 1 goes to slot 0 and the full
            // reel count to the last slot.
            if (!count || *count < 1 || *count > reelCount) {
                Log::Error("[InitDataConverter] Symbol id {0} sends a payout for '{1}' — not a match count on {2} "
                           "reels; ignored.",
                           symbol.id, key, reelCount);
                continue;
            }
            pays[*count - 1] = pay;
        }
    } else {
        pays = symbol.payout.value_or(std::vector<double>{});
    }
    if (int(pays.size()) > reelCount)
        Log::Error("[InitDataConverter] Symbol id {0} sends {1} payouts for {2} reels — the extra short counts are "
                   "ignored.",
                   symbol.id, pays.size(), reelCount);
    // A list shorter than the reels is taken to end at the full reel count: 5, 10, 50 on 5 reels
    // means 3, 4 and 5 matches.
    std::ranges::reverse(pays);
    // After the reversal the surplus sits at the back, so the cut drops the shortest counts. The
    // loop then removes zero pays from the back alone: one between two paying counts must stay,
    // because the position tells the match count.
    if (int(pays.size()) > reelCount) pays.resize(std::max(reelCount, 0));
    while (!pays.empty() && pays.back() <= 0) pays.pop_back();
    return pays;
}

// The symbols are added before the features are read, because the feature checks compare against
// the wild and scatter of the symbol table.
Config ConvertToGameConfig(const InitData& init) {
    Config result;
    Slot::GameConfig& config = result.game;
    FeatureConfig& features = result.features;
    config.reelCount = BufferRow::ReelCountOf(init.gameData);
    config.rowCount = 3;
    // Set before the symbols are added, so that -1 means no such symbol.
    config.wildSymbolId = -1;
    config.scatterSymbolId = -1;
    config.creditDivisor = BufferRow::ResolveCreditDivisor(init.gameData, FallbackBetMultiplier);
    config.paylineCount = ResolveWaysCount(init.gameData);
    config.paylines = ConvertPaylines(init.gameData.lines, config.reelCount, config.rowCount);
    config.availableBets = BufferRow::ReadBets(init.gameData.bets);

    const auto symbols = BufferRow::SymbolsOf(init.uiData);
    // Without a symbol table the features are not read either and keep their defaults, with -1 as
    // the free-spins symbol.
    if (!symbols) return result;
    for (const ServerSymbolInfo& symbol : *symbols) {
        const std::vector<double> pays = ConvertPaytable(symbol, config.reelCount);
        const auto [isWild, isScatter] = ReadSymbolGroup(symbol.group, symbol.id, symbol.name);
        // The pays run down from the full reel count without gaps, so their number gives the
        // shortest paying count: 3 pays on 5 reels give 5 + 1 - 3 = 3. A symbol without pays gets
        // 0.
        const int minMatch = pays.empty() ? 0 : config.reelCount + 1 - int(pays.size());
        if (!pays.empty() && symbol.minMatch > 0 && symbol.minMatch != minMatch)
            Log::Error("[InitDataConverter] Symbol id {0} (name '{1}') sends minMatch {2} but its paytable starts at "
                       "{3}-of-a-kind — using the paytable's.",
                       symbol.id, symbol.name, symbol.minMatch, minMatch);
        BufferRow::AddSymbol(config, {.id = symbol.id,
                                      .name = symbol.name,
                                      .multipliers = pays,
                                      .isWild = isWild,
                                      .isScatter = isScatter,
                                      .minMatch = minMatch});
    }

    const std::optional<ServerFeatures>& sent = init.features;
    if (sent && sent->wild) {
        // A differing id is logged and goes no further, but the reel lists below are still taken
        // from this block.
        if (sent->wild->symbolId && *sent->wild->symbolId != config.wildSymbolId)
            Log::Error("[InitDataConverter] features.wild names symbol {0} but the symbol table's wild is {1} — using "
                       "the symbol table's.",
                       *sent->wild->symbolId, config.wildSymbolId);
        features.wildMainGameReels = sent->wild->mainGameReels.value_or(std::vector<int>{});
        features.wildFreeGameReels = sent->wild->freeGameReels.value_or(std::vector<int>{});
    }
    const std::optional<int> scatterId = sent && sent->scatter ? sent->scatter->symbolId : std::nullopt;
    features.freeSpinsSymbolId = BufferRow::ResolveFeatureSymbolId(scatterId, "scatter", config);
    // The two ids may differ from here on: the configuration keeps the table's scatter, while the
    // reels' anticipation follows the feature's symbol.
    if (features.freeSpinsSymbolId >= 0 && features.freeSpinsSymbolId != config.scatterSymbolId)
        Log::Error("[InitDataConverter] features.scatter names symbol {0} but the symbol table's scatter is {1} — free "
                   "games use features.scatter's.",
                   features.freeSpinsSymbolId, config.scatterSymbolId);
    features.freeSpinsMinTrigger = sent && sent->scatter ? sent->scatter->minTrigger : 0;
    // Returning here leaves the free-games counts, the pay multiplier and the frame values at 0;
    // what was read above stands.
    if (!sent || !sent->freeGames) {
        Log::Error("[InitDataConverter] Init carried no features.freeGames — the free-games counts are unknown.");
        return result;
    }
    const ServerFreeGamesFeature& games = *sent->freeGames;
    features.freeSpinsCount = games.awardedOnTrigger;
    features.freeSpinsRetriggerCount = games.awardedOnRetrigger;
    features.freeSpinsMaxTotal = games.maxTotalFreeGames;
    features.freeSpinsPayMultiplier = games.payMultiplier;
    if (games.frames) {
        features.frameOrangeHitMultiplier = games.frames->orangeHitMultiplier;
        if (const auto& prizes = games.frames->endPrizes) {
            features.frameEndPrizeBlue = prizes->blue;
            features.frameEndPrizePurple = prizes->purple;
            features.frameEndPrizeOrange = prizes->orange;
        }
    }
    return result;
}

FreeGamesData ConvertFreeGames(const ServerFreeGamesResult& games, const Slot::GameConfig& config) {
    FreeGamesData data{.triggered = games.triggered,
                       .inFreeGames = games.inFreeGames,
                       .isCompleted = games.isCompleted,
                       .totalAwarded = games.totalAwarded,
                       .remaining = games.remaining,
                       .frameLevels = GenerateDefaultMatrix(config.reelCount, config.rowCount),
                       .orangeHitCash = games.orangeHitCash,
                       .totalWin = games.totalFreeGamesWin};
    // The server sends rows of columns and the matrix is indexed by column first, so frames[0][4]
    // lands in frameLevels[4][0]. Short or missing rows leave the default matrix's value in place.
    for (int column = 0; column < config.reelCount; ++column)
        for (int row = 0; row < config.rowCount; ++row)
            if (row < int(games.frames.size()) && column < int(games.frames[row].size()))
                data.frameLevels[column][row] = games.frames[row][column];
    for (std::size_t index = 0; index < games.frameUpgrades.size(); ++index) {
        const std::optional<ServerFrameUpgrade>& change = games.frameUpgrades[index];
        if (!change) continue;
        // The index counts null entries too, so the name points at the entry's place in the
        // server's own list.
        const std::string source = fmt::format("freeGames.frameUpgrades[{0}]", index);
        // An entry for which no cell comes back is left out, so the changes may be fewer than the
        // upgrades sent.
        if (const auto cell = TryGetFlatIndex(change->row, change->col, config.reelCount, config.rowCount, source))
            data.changes.push_back({*cell, change->fromLevel, change->toLevel, change->orangeHitCash});
    }
    for (std::size_t index = 0; index < games.endFramePrizes.size(); ++index) {
        const std::optional<ServerEndFramePrize>& prize = games.endFramePrizes[index];
        if (!prize) continue;
        const std::string source = fmt::format("freeGames.endFramePrizes[{0}]", index);
        if (const auto cell = TryGetFlatIndex(prize->row, prize->col, config.reelCount, config.rowCount, source))
            data.endPrizes.push_back({*cell, prize->level, prize->winInCash});
    }
    return data;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    // An answer without a payload is read as an empty one: no ways wins and no free-games block.
    const ServerPayload payload = response.payload.value_or(ServerPayload{});
    Outcome outcome{.spin = BufferRow::ReadSpin(response, payload, currentBalance, config)};
    outcome.spin.winLines = BufferRow::ConvertWaysWins(payload.waysWins, config);
    // The block stays empty when none was sent, which GameManager takes as the end of a running
    // chain of free games.
    if (payload.freeGames) outcome.freeGames = ConvertFreeGames(*payload.freeGames, config);
    return outcome;
}

} // namespace Platform::Games::SL_KOMZ::InitDataConverter
