#pragma once

// What the servers of the games on these reels send alike: the init's game data and symbol table, a ways win, and the
// frame of a spin's answer. Each game brings its own symbol, features and payload records, and reads them with the
// helpers below, which log each gap and go on with a stated fallback.

#include "kit/buffer_reels/BoardGrid.h"

namespace Kit::BufferRow {

/// "uiData.paylines": the symbol table, in the game's own symbol record.
template <class Symbol> struct PaylineData {
    std::optional<std::vector<std::optional<Symbol>>> symbols;
    RECORD_INSIDE(PaylineData, (), symbols)
};

template <class Symbol> struct ServerUIData {
    PaylineData<Symbol> paylines;
    RECORD_INSIDE(ServerUIData, (), paylines)
};

struct ServerGameData {
    std::optional<std::vector<std::optional<std::vector<int>>>> lines;
    std::optional<std::vector<double>> bets;
    int creditDivisor = 0;
    int totalLines = 0;
};
RECORD(ServerGameData, lines, bets, creditDivisor, totalLines)

template <class Features, class Symbol> struct InitData {
    ServerGameData gameData;
    std::optional<Features> features;
    ServerUIData<Symbol> uiData;
    std::optional<Slot::ServerPlayer> player;
    JackpotData jackpotData;
    RECORD_INSIDE(InitData, (), gameData, features, uiData, player, jackpotData)
};

/// A symbol of a ways game.
struct ServerSymbolInfo {
    int id = 0;
    std::string name;
    std::optional<std::string> group;
    int minMatch = 0;
    /// From the shortest match to the longest.
    std::optional<std::vector<double>> payout;
};
RECORD(ServerSymbolInfo, id, name, group, minMatch, payout)

/// A ways win; a game adds the multiplier it reports.
struct ServerWaysWin {
    int symbolId = 0, matchCount = 0, waysCount = 0;
    std::vector<Slot::ServerPosition> matchedPositions;
    double winInCash = 0;
};
RECORD(ServerWaysWin, symbolId, matchCount, waysCount, matchedPositions, winInCash)

template <class Payload> struct ServerSpinResponse {
    std::optional<Slot::ServerMatrix> matrix;
    std::optional<Payload> payload;
    Slot::ServerPlayer player;
    RECORD_INSIDE(ServerSpinResponse, (), matrix, payload, player)
};

// Reading them

/// As many reels as the first line is long, 5 without lines.
int ReelCountOf(const ServerGameData& data);
/// The total bet's multiple of the bet; without one, `fallback`, logged.
int ResolveCreditDivisor(const ServerGameData& data, int fallback);
/// The bet levels; none is logged, since the bet controls will then do nothing.
std::vector<double> ReadBets(const std::optional<std::vector<double>>& bets);

/// The symbols of the table, without its empty entries; nothing, logged, when the init carried no table.
template <class Symbol>
std::optional<std::vector<std::reference_wrapper<const Symbol>>> SymbolsOf(const ServerUIData<Symbol>& data) {
    if (!data.paylines.symbols) {
        Log::Error("[InitDataConverter] Init carried no symbol table — symbol art and paytables will be unresolved.");
        return std::nullopt;
    }
    std::vector<std::reference_wrapper<const Symbol>> symbols;
    for (const std::optional<Symbol>& entry : *data.paylines.symbols)
        if (entry) symbols.emplace_back(*entry);
    return symbols;
}

/// Adds a symbol to the configuration; the last wild and the last scatter added are its wild and scatter.
void AddSymbol(Slot::GameConfig& config, Slot::SymbolInfo symbol);
/// The trigger symbol that `features.<feature>` names, checked against the symbol table: -1, logged, when it names
/// none or one the table lacks; one that is not a scatter is logged and used all the same.
int ResolveFeatureSymbolId(std::optional<int> symbolId, std::string_view feature, const Slot::GameConfig& config);

struct WaysWinOptions {
    /// Each win's `lineId` is its place in the list; otherwise -1.
    bool numbersWins = false;
};

/// One win, the `index`th of its list, with its cells as flat indices; a cell outside the grid is logged and left out.
WinLine ConvertWaysWin(const ServerWaysWin& win, int index, const Slot::GameConfig& config, WaysWinOptions options);
/// Each win as `ConvertWaysWin` makes it; a missing one is skipped.
template <class Win>
std::vector<WinLine> ConvertWaysWins(const std::vector<std::optional<Win>>& wins, const Slot::GameConfig& config,
                                     WaysWinOptions options = {}) {
    std::vector<WinLine> lines;
    for (std::size_t index = 0; index < wins.size(); ++index)
        if (wins[index]) lines.push_back(ConvertWaysWin(*wins[index], int(index), config, options));
    return lines;
}

/// The landed grid by reels, and the server's balance, or `currentBalance` with the round's `win` when it sent none.
void ReadLanding(Slot::SpinResult& spin, const std::optional<Slot::ServerMatrix>& matrix,
                 const Slot::ServerPlayer& player, double currentBalance, double win, const Slot::GameConfig& config);

/// A result whose payload gives the spin's `winAmount` and the round's `grandTotalWin`, landed as `ReadLanding` has it.
template <class Payload>
Slot::SpinResult ReadSpin(const ServerSpinResponse<Payload>& response, const Payload& payload, double currentBalance,
                          const Slot::GameConfig& config) {
    Slot::SpinResult spin;
    spin.winAmount = payload.winAmount;
    spin.grandTotalWin = payload.grandTotalWin;
    ReadLanding(spin, response.matrix, response.player, currentBalance, payload.grandTotalWin, config);
    return spin;
}

} // namespace Kit::BufferRow
