#pragma once

// The init and the result of a three-reel classic's server, as every such server writes them, and what the client
// makes of them. A game's records derive from these and add its features; its converter calls these and adds what its
// features give.
//
//     struct ServerFeatures : Slot::ThreeReel::ServerFeatures { std::optional<Bonus> bonus; };
//     DERIVED_RECORD(ServerFeatures, Slot::ThreeReel::ServerFeatures, bonus)
//     using InitData = Slot::ThreeReel::InitData<ServerFeatures>;
//     struct ServerPayload : Slot::ThreeReel::ServerPayload { std::vector<Slot::ThreeReel::ServerWinLine> winningLines;
//     }; DERIVED_RECORD(ServerPayload, Slot::ThreeReel::ServerPayload, winningLines) using ServerSpinResponse =
//     Slot::ThreeReel::ServerSpinResponse<ServerPayload>;

#include "kit/slot_client/Records.h"

namespace Kit::Slot::ThreeReel {

struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    /// What the symbol is, for a server that marks its wild and its scatter so.
    std::string group;
    /// A wild's multipliers, for a server that gives them; empty for other symbols.
    std::vector<double> multiplier;
    double payout = 0;
    std::string description;
    int minMatch = 0;
};
RECORD(ServerSymbolInfo, id, name, group, multiplier, payout, description, minMatch)

using ServerUIData = Slot::ServerUIData<ServerSymbolInfo>;

/// What every server's features begin with; a game's add their own.
struct ServerFeatures {
    double baseCoinValue = 1;
};
RECORD(ServerFeatures, baseCoinValue)

/// "game:init" without its "features", which are each game's own.
struct GameInitData {
    ServerGameData gameData;
    ServerUIData uiData;
    ServerPlayer player;
    JackpotData jackpotData;
};
RECORD(GameInitData, gameData, uiData, player, jackpotData)

/// "game:init" with a game's own features, which derive from `ServerFeatures`.
template <class Features> struct InitData : GameInitData {
    std::optional<Features> features;
    RECORD_INSIDE(InitData, (GameInitData), features)
};

/// A line win without its symbol, which each server writes its own way.
struct ServerLine {
    int lineId = -1;
    int lineIndex = -1;
    Json positions;
    std::vector<ServerPosition> matchedPositions;
    double payout = 0, winAmount = 0;
};
RECORD(ServerLine, lineId, lineIndex, positions, matchedPositions, payout, winAmount)

/// The usual line win: a numbered symbol, and the payout when it is above 0, else the amount. A server that writes
/// its line wins otherwise gives its own record, derived from `ServerLine`, the same two calls.
struct ServerWinLine : ServerLine {
    int Symbol() const { return symbolId; }
    double Win() const { return payout > 0 ? payout : winAmount; }

    int symbolId = 0;
};
DERIVED_RECORD(ServerWinLine, ServerLine, symbolId)

struct ServerMoneyBagResultDetail {
    double winInCash = 0;
};
RECORD(ServerMoneyBagResultDetail, winInCash)

struct ServerMoneyBagResult {
    std::optional<ServerMoneyBagResultDetail> result;
};
RECORD(ServerMoneyBagResult, result)

/// A result's payload without its line wins, which each server keys its own way, and without its features.
struct ServerPayload {
    ServerMatrix reels;
    double totalWin = 0, winAmount = 0, grandTotalWin = 0;
    std::vector<ServerWaysWin> waysWins;
    std::optional<ServerMoneyBagResult> moneyBag;
};
RECORD(ServerPayload, reels, totalWin, winAmount, grandTotalWin, waysWins, moneyBag)

/// "result", around a game's payload, which has its line wins as `winningLines`.
template <class Payload> struct ServerSpinResponse {
    std::optional<ServerMatrix> matrix;
    ServerPlayer player;
    std::optional<Payload> payload;
    RECORD_INSIDE(ServerSpinResponse, (), matrix, player, payload)
};

/// How a server tells its wild and its scatter symbols: by id (1 and 2 wild, 10 to 13 scatter), or by group ("wild"
/// and "scatter", exactly).
enum class SymbolMarks { ById, ByGroup };

/// Three reels of three rows; the lines, the pay lines and the bets of the game data; wild 1 and scatter 10. A
/// symbol's one payout is its card's; it matches from 3 where the server says less than 1. The credit divisor is the
/// features' coin value when that is above 0, and 1 without features.
GameConfig ConvertToGameConfig(const GameInitData& init, const ServerFeatures* features, SymbolMarks marks);
template <class Features> GameConfig ConvertToGameConfig(const InitData<Features>& init, SymbolMarks marks) {
    return ConvertToGameConfig(init, init.features ? &*init.features : nullptr, marks);
}
/// The configuration, with the balance and the jackpots of the init.
GameInit ToGameInit(const GameInitData& init, GameConfig config);

/// A line is numbered by `lineIndex` from 0, else `lineId` from 0, else counts on from 0 among those without either;
/// its cells are `matchedPositions` when there are any, else `positions` in any of their forms. Without line wins the
/// ways wins count.
WinLine ConvertLine(const ServerLine& line, int symbolId, double win, int& unnumbered, int reelCount);
template <class Line>
std::vector<WinLine> ConvertWinningLines(const std::vector<Line>& lines, const std::vector<ServerWaysWin>& waysWins,
                                         int reelCount) {
    if (lines.empty()) return ConvertWaysWins(waysWins, reelCount);
    std::vector<WinLine> converted;
    int unnumbered = 0;
    for (const Line& line : lines)
        converted.push_back(ConvertLine(line, line.Symbol(), line.Win(), unnumbered, reelCount));
    return converted;
}

/// The win is `winAmount` when above 0, else `totalWin`; the balance the server's, else `currentBalance` (the one
/// shown, from which the stake is already taken) plus the win. The total is `grandTotalWin` when above 0, else the
/// larger of the win and what the money bag and `featureWin` (what a game's features won) come to.
SpinResult ConvertSpin(const std::optional<ServerMatrix>& matrix, const ServerPlayer& player,
                       const ServerPayload& payload, std::vector<WinLine> lines, double currentBalance,
                       const GameConfig& config, double featureWin, BadCells bad);
/// A response without a payload is one of nothing won.
template <class Payload>
SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse<Payload>& response, double currentBalance,
                                             const GameConfig& config, double featureWin = 0,
                                             BadCells bad = BadCells::FailQuietly) {
    const Payload payload = response.payload.value_or(Payload());
    return ConvertSpin(response.matrix, response.player, payload,
                       ConvertWinningLines(payload.winningLines, payload.waysWins, config.reelCount), currentBalance,
                       config, featureWin, bad);
}

} // namespace Kit::Slot::ThreeReel
