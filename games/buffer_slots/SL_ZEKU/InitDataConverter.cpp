/*
 * Turns the init into the game's config and a spin response into an `Outcome`, with no state kept
 * between calls. The config comes first, since a spin's landing, wins and multiplier cells are
 * read against it. Both paths share `ParseSliceType`: the init for the wheel's slices, a spin for
 * the slice it won. Optional blocks that are absent become empty or default values instead of
 * ending the conversion.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_ZEKU {

std::string_view NameOf(WheelSliceType type) {
    switch (type) {
    case WheelSliceType::Coin: return "Coin";
    case WheelSliceType::Multiplier: return "Multiplier";
    case WheelSliceType::FreeGames: return "FreeGames";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Coin";
}

namespace InitDataConverter {

WheelSliceType ParseSliceType(const std::optional<std::string>& text, double coin, int multiplier, int freeGames,
                              std::string_view source) {
    // Case and outer spaces don't matter, so " free_games" matches. A missing text becomes an
    // empty name, matches nothing and is logged like an unknown one.
    const std::string name = ToUpper(std::string(Trim(text.value_or(""))));
    if (name == "COIN") return WheelSliceType::Coin;
    if (name == "MULTIPLIER") return WheelSliceType::Multiplier;
    if (name == "FREE_GAMES") return WheelSliceType::FreeGames;
    // Free games outrank the other figures, and a coin counts only without a multiplier: coin 5
    // with multiplier 0 reads as Coin, coin 5 with multiplier 2 as Multiplier. With all figures at
    // zero the type stays Multiplier.
    WheelSliceType type = WheelSliceType::Multiplier;
    if (freeGames > 0) type = WheelSliceType::FreeGames;
    else if (coin > 0 && multiplier <= 0) type = WheelSliceType::Coin;
    Log::Error("[InitDataConverter] {0} has unrecognised type '{1}' — read as {2} from its figures.", source,
               text.value_or(""), NameOf(type));
    return type;
}

std::vector<WheelSlice> ConvertWheelSlices(const std::optional<ServerGenieWheelFeature>& wheel) {
    std::vector<WheelSlice> slices;
    if (!wheel || !wheel->segments || wheel->segments->empty()) {
        Log::Error("[InitDataConverter] Init carried no Genie Wheel slices — the wheel cannot be drawn. Check the "
                   "array's name in features.genieWheel.");
        return slices;
    }
    for (const std::optional<ServerWheelSlice>& segment : *wheel->segments) {
        // A null entry is dropped without a log. The others keep the index they were sent with,
        // not their position, so a dropped entry doesn't renumber them.
        if (!segment) continue;
        const std::string source = fmt::format("wheel slice {0}", segment->sliceIndex);
        slices.push_back(
            {.sliceIndex = segment->sliceIndex,
             .type = ParseSliceType(segment->type, segment->coin, segment->multiplier, segment->freeGames, source),
             .coin = segment->coin,
             .multiplier = segment->multiplier,
             .freeGames = segment->freeGames});
    }
    // Stable, so that two slices of one index keep the order in which they came.
    for (std::size_t placed = 1; placed < slices.size(); ++placed)
        for (std::size_t at = placed; at > 0 && slices[at - 1].sliceIndex > slices[at].sliceIndex; --at)
            std::swap(slices[at - 1], slices[at]);
    return slices;
}

Config ConvertToGameConfig(const InitData& init) {
    Config result;
    Slot::GameConfig& config = result.game;
    config.reelCount = BufferRow::ReelCountOf(init.gameData);
    config.rowCount = 3;
    config.wildSymbolId = -1;
    config.scatterSymbolId = -1;
    config.creditDivisor = BufferRow::ResolveCreditDivisor(init.gameData, FallbackBetMultiplier);
    config.paylineCount = std::max(init.gameData.totalLines, 0);
    const std::optional<ServerFeatures>& features = init.features;
    // Without the features block this passes nullopt, so the missing wheel is still logged and the
    // slices stay empty.
    result.wheelSlices = ConvertWheelSlices(features ? features->genieWheel : std::nullopt);
    if (features && features->genieWild && features->genieWild->multipliers)
        result.wildMultipliers = *features->genieWild->multipliers;
    config.availableBets = BufferRow::ReadBets(init.gameData.bets);

    const auto symbols = BufferRow::SymbolsOf(init.uiData);
    // All that doesn't depend on symbols is already filled in above, so this early return still
    // carries bets, slices and wild multipliers.
    if (!symbols) return result;
    for (const ServerSymbolInfo& symbol : *symbols) {
        std::vector<double> pays = symbol.payout.value_or(std::vector<double>{});
        // The game's order is the reverse of the server's: {50, 20, 5} becomes {5, 20, 50}.
        std::ranges::reverse(pays);
        const auto [isWild, isScatter] = ReadSymbolGroup(symbol.group, symbol.id, symbol.name);
        // Read before `pays` is moved from below. A symbol without payouts gets 0, whatever
        // minimum the server sent.
        const int minMatch = pays.empty() ? 0 : symbol.minMatch;
        BufferRow::AddSymbol(config, {.id = symbol.id,
                                      .name = symbol.name,
                                      .multipliers = std::move(pays),
                                      .isWild = isWild,
                                      .isScatter = isScatter,
                                      .minMatch = minMatch});
    }
    return result;
}

std::optional<int> TryParseCellKey(const std::string& key, std::string_view source, const Slot::GameConfig& config) {
    if (key.empty()) return std::nullopt;
    const std::size_t comma = key.find(',');
    // Past this check both halves hold at least one character: "1,3" splits into "1" and "3",
    // while ",3" and "1," are rejected.
    if (comma == std::string::npos || comma == 0 || comma == key.size() - 1) {
        Log::Error("[InitDataConverter] {0} key '{1}' is not in the expected row,col form — cell skipped.", source,
                   key);
        return std::nullopt;
    }
    const std::optional<int> row = ParseInt(key.substr(0, comma));
    const std::optional<int> col = ParseInt(key.substr(comma + 1));
    if (!row || !col) {
        Log::Error("[InitDataConverter] Could not read row/col out of {0} key '{1}' — cell skipped.", source, key);
        return std::nullopt;
    }
    // The counts must come from the config built from the init, as they decide which flat index a
    // row and column give.
    return TryGetFlatIndex(*row, *col, config.reelCount, config.rowCount, fmt::format("{0} key '{1}'", source, key));
}

std::map<int, int> ConvertGenieMultipliers(const std::optional<OrderedMap<std::string, int>>& keyed,
                                           const Slot::GameConfig& config) {
    std::map<int, int> multipliers;
    if (!keyed) return multipliers;
    // A key that can't be read costs only its own cell. Assigning through the index lets a later
    // key for the same cell replace the earlier value, which `emplace` would not.
    for (const auto& [key, value] : *keyed)
        if (const auto cell = TryParseCellKey(key, "genieMultipliers", config)) multipliers[*cell] = value;
    return multipliers;
}

GenieWheelData ConvertGenieWheel(const std::optional<ServerGenieWheelResult>& wheel) {
    if (!wheel || !wheel->triggered) return {};
    // A trigger without a result is turned into an untriggered wheel, so later code that sees
    // `triggered` can rely on the slice and prize having come from a result.
    if (!wheel->result) {
        Log::Error("[InitDataConverter] genieWheel reported triggered but carried no result — wheel skipped.");
        return {};
    }
    const ServerWheelResult& result = *wheel->result;
    return {.triggered = true,
            .sliceIndex = result.sliceIndex,
            .type = ParseSliceType(result.type, result.coinAwarded, result.multiplierAwarded, result.freeGamesAwarded,
                                   "genieWheel result"),
            .freeGames = result.freeGamesAwarded,
            .winAmount = result.winInCash};
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload{});
    Outcome outcome;
    Slot::SpinResult& spin = outcome.spin;
    // Both totals take the grand total, and the payload's own `winAmount` goes to `waysWinAmount`.
    // With `winAmount` 2 and `grandTotalWin` 12, the spin's win is 12 and the ways' win 2.
    spin.winAmount = spin.grandTotalWin = payload.grandTotalWin;
    outcome.waysWinAmount = payload.winAmount;
    BufferRow::ReadLanding(spin, response.matrix, response.player, currentBalance, payload.grandTotalWin, config);
    spin.winLines = BufferRow::ConvertWaysWins(payload.waysWins, config, {.numbersWins = true});
    outcome.genieMultipliers = ConvertGenieMultipliers(payload.genieMultipliers, config);
    outcome.genieWheel = ConvertGenieWheel(payload.genieWheel);
    if (payload.freeGames) {
        // Goes by the count awarded, not the slice's type, and needs both the trigger and a
        // result, so a free-games block that merely reports a running round doesn't count as a new
        // award.
        const bool awarded = payload.genieWheel && payload.genieWheel->triggered && payload.genieWheel->result &&
                             payload.genieWheel->result->freeGamesAwarded > 0;
        outcome.freeGame = {.isPresent = true,
                            .spinsRemaining = payload.freeGames->remaining,
                            .spinsAwarded = awarded,
                            .roundWin = payload.freeGames->totalFreeGamesWin};
    }
    return outcome;
}

} // namespace InitDataConverter
} // namespace Platform::Games::SL_ZEKU
