#include "InitDataConverter.h"

#include "kit/session/Answer.h"

namespace Platform::Games::SL_JAVU {

std::string NormalizeSymbolName(std::string_view name) {
    std::string normal;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) normal += char(std::tolower(static_cast<unsigned char>(c)));
    return normal;
}

std::optional<Cast> CastOfName(std::string_view normalized) {
    static const std::map<std::string, Cast, std::less<>> table = {{"10", Cast::Ten},
                                                                   {"ten", Cast::Ten},
                                                                   {"a", Cast::Ace},
                                                                   {"ace", Cast::Ace},
                                                                   {"bell", Cast::Bell},
                                                                   {"bells", Cast::Bell},
                                                                   {"candle", Cast::Candle},
                                                                   {"cup", Cast::Cookie},
                                                                   {"cookie", Cast::Cookie},
                                                                   {"cookies", Cast::Cookie},
                                                                   {"milkcookie", Cast::Cookie},
                                                                   {"milkcookies", Cast::Cookie},
                                                                   {"deer", Cast::Deer},
                                                                   {"reindeer", Cast::Deer},
                                                                   {"gift", Cast::Gift},
                                                                   {"present", Cast::Gift},
                                                                   {"j", Cast::Jack},
                                                                   {"jack", Cast::Jack},
                                                                   {"k", Cast::King},
                                                                   {"king", Cast::King},
                                                                   {"moon", Cast::Moon},
                                                                   {"scatter", Cast::Moon},
                                                                   {"q", Cast::Queen},
                                                                   {"queen", Cast::Queen},
                                                                   {"santa", Cast::Santa},
                                                                   {"sock", Cast::Socks},
                                                                   {"socks", Cast::Socks},
                                                                   {"stocking", Cast::Socks},
                                                                   {"stockings", Cast::Socks}};
    const auto found = table.find(normalized);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string PictureOf(Cast cast) { return fmt::format("symbol/{}", int(cast)); }

namespace InitDataConverter {
namespace {

/// From the longest run down, as the card and the rules show them.
std::vector<double> Payouts(const Json& payout) {
    std::vector<std::pair<int, double>> runs;
    if (payout.IsArray())
        for (int index = 0; index < int(payout.Size()); ++index) runs.emplace_back(index, payout[index].AsDouble());
    else if (payout.IsObject())
        for (const JsonMember& member : payout.Members())
            runs.emplace_back(std::atoi(member.key.c_str()), member.value.AsDouble());
    std::ranges::sort(runs, std::greater{});
    std::vector<double> multipliers;
    for (const auto& [run, amount] : runs)
        if (amount > 0) multipliers.push_back(amount);
    return multipliers;
}

} // namespace

JavuConfig ConvertToGameConfig(const InitData& init) {
    Expect(!init.gameData.bets.empty(), "bets");
    Expect(init.uiData.paylines.symbols.has_value() && !init.uiData.paylines.symbols->empty(), "symbols");
    JavuConfig javu;
    Slot::GameConfig& config = javu.common;
    config.reelCount = 5;
    config.rowCount = 3;
    config.wildSymbolId = santaId;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines;
    config.availableBets = init.gameData.bets;
    config.creditDivisor = Slot::FirstPositive({init.gameData.creditDivisor, 25});
    javu.paysWays = init.gameData.totalLines == 243;
    if (init.features.extraGiftWilds && init.features.extraGiftWilds->giftSymbolId)
        javu.giftSymbolId = *init.features.extraGiftWilds->giftSymbolId;

    std::set<std::string> names;
    for (const ServerSymbolInfo& symbol : *init.uiData.paylines.symbols) {
        const std::string normal = NormalizeSymbolName(symbol.name.value_or(""));
        const std::optional<Cast> cast = CastOfName(normal);
        if (!cast) {
            Log::Error("[SlotBehaviour] No assigned sprite matches init symbol id {0} named '{1}'.", symbol.id,
                       symbol.name.value_or(""));
            throw RoundFailure(RoundFailure::Kind::Unusable, "The init symbol list could not be mapped to the "
                                                             "assigned symbol sprites.");
        }
        Expect(javu.sprites.emplace(symbol.id, *cast).second && names.insert(normal).second,
               "symbols of distinct ids and names");
        const bool isMoon = cast == Cast::Moon;
        if (isMoon) config.scatterSymbolId = symbol.id;
        config.symbols.push_back({.id = symbol.id,
                                  .name = *symbol.name,
                                  .multipliers = Payouts(symbol.payout),
                                  .isWild = cast == Cast::Santa || cast == Cast::Gift,
                                  .isScatter = isMoon,
                                  .minMatch = symbol.minMatch});
    }
    Log::Info("[SlotBehaviour] Built init symbol mapping for {0} symbols.", javu.sprites.size());
    return javu;
}

Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double serverBalance,
                                          const JavuConfig& config) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    const int reels = config.common.reelCount;
    Outcome outcome;
    Slot::SpinResult& spin = outcome.spin;
    spin.resultMatrix = Slot::ConvertReelsToMatrix(payload.matrix, config.common);
    spin.winAmount = Slot::FirstPositive({payload.spinWin, payload.winAmount, payload.totalWin});
    spin.grandTotalWin = Slot::FirstPositive({payload.grandTotalWin, spin.winAmount});
    spin.balance = response.player.balance.value_or(serverBalance);
    if (!payload.waysWins.empty()) spin.winLines = Slot::ConvertWaysWins(payload.waysWins, reels);
    for (const ServerPaylineWin& win : payload.paylineWins)
        spin.winLines.push_back({.lineId = win.lineIndex,
                                 .symbolId = win.symbolId,
                                 .positions = Slot::FlatPositions(win.positions, reels),
                                 .winAmount = win.winInCredits});

    for (const ServerColumn& column : payload.expandedWilds)
        if (column.col >= 0 && column.col < reels) outcome.extras.expandedWilds.push_back(column.col);
    for (const ServerGiftWild& gift : payload.extraGiftWilds)
        if (const int at = Slot::FlatPosition(gift.position.row, gift.position.col, reels); at >= 0)
            outcome.extras.gifts.emplace_back(at, gift.originalSymbolId);
    if (payload.scatter) outcome.extras.scatterPositions = Slot::FlatPositions(payload.scatter->positions, reels);

    const Slot::ServerFreeGamesResult games = payload.freeGames.value_or(Slot::ServerFreeGamesResult());
    spin.freeSpinData = Slot::ConvertFreeGames(payload.freeGames, games.totalFreeGamesWin, false);
    const bool triggered = games.triggered || (payload.scatter && payload.scatter->freeGamesTriggered);
    spin.freeSpinData.isTriggered = triggered;
    if (triggered && payload.scatter && payload.scatter->spinsAwarded > 0 && games.totalAwarded == 0)
        spin.freeSpinData.spinsAwarded = payload.scatter->spinsAwarded;
    outcome.extras.awardsFreeGames = triggered;
    outcome.extras.spinsAwarded = spin.freeSpinData.spinsAwarded;
    outcome.extras.totalFreeGamesWin = games.totalFreeGamesWin;
    return outcome;
}

} // namespace InitDataConverter
} // namespace Platform::Games::SL_JAVU
