/*
 * Turns the server's JSON answer to a spin into the round that the views play. `TryConvert` parses
 * the text and checks that the spin succeeded and carries a grid and a payload; `Convert` then
 * reads the dropped grid and hands a working copy through `Step` for each tumble. Server rows
 * count from the top and client rows from the bottom, so both `SymbolAt` and `FromServer` flip
 * them. Exceptions raised on the way end in `TryConvert` as an error text, so a half-built round
 * does not get out.
 */
#include "ServerSpinResultConverter.h"

namespace Platform::Games::SL_TOKRA::ServerSpinResultConverter {
namespace {

constexpr std::string_view logPrefix = "[ServerSpinResultConverter] ";
constexpr int topRow = GameConfig::ROWS - 1;

SymbolType SymbolAt(const ServerGrid& grid, int row, int column) {
    // With five rows, client row 4 reads the server's row 0 and client row 0 its row 4. `at`
    // throws on a grid that is too small, where plain indexing would read past its end.
    const std::string& text = grid.at(std::size_t(topRow - row)).at(std::size_t(column));
    const std::optional<int> id = ParseInt(text);
    if (!id) throw std::invalid_argument(fmt::format("Not a symbol id: \"{}\"", text));
    return MapServerSymbol(*id);
}

/// The survivors fall by the client's own gravity; only the refilled cells are read from the server.
TumbleStep Step(const ServerTumbleStep& served, Grid& working) {
    TumbleStep step{.MatrixBefore = working, .StepWinAmount = served.stepWin};
    for (const ServerWinningGroup& group : served.winningGroups) {
        SymbolWin& win = step.Wins.emplace_back(SymbolWin{.Symbol = MapServerSymbol(group.symbolId),
                                                          .Count = group.count,
                                                          .Multiplier = group.multiplier,
                                                          .WinAmount = group.winAmount});
        for (const ServerGridPosition& at : group.positions) win.Positions.push_back(FromServer(at.row, at.col));
    }
    // The set makes a cell that is listed twice count once in the fall, while `ExplodedPositions`
    // keeps the list as sent.
    std::set<std::pair<int, int>> exploded;
    for (const ServerGridPosition& at : served.symbolsRemoved) {
        const GridPosition cell = FromServer(at.row, at.col);
        step.ExplodedPositions.push_back(cell);
        exploded.emplace(cell.Column, cell.Row);
    }
    Grid after{};
    for (int column = 0; column < GameConfig::COLUMNS; ++column) {
        // The lowest row not yet filled in this column. If rows 1 and 2 exploded, row 0 stays, row
        // 3 falls to 1 and row 4 to 2; `target` ends at 3, so rows 3 and 4 are refilled.
        int target = 0;
        for (int row = 0; row < GameConfig::ROWS; ++row) {
            if (exploded.contains({column, row})) continue;
            const SymbolType symbol = working[std::size_t(column)][std::size_t(row)];
            if (row != target) step.FallingSymbols.push_back({column, row, target, symbol});
            after[std::size_t(column)][std::size_t(target++)] = symbol;
        }
        for (int row = target; row < GameConfig::ROWS; ++row) {
            // Checked only once a cell needs filling, so a step that removes nothing passes
            // without a matrix.
            if (!served.resultingMatrix) throw std::invalid_argument("A tumble without resultingMatrix needs a refill");
            const SymbolType symbol = SymbolAt(*served.resultingMatrix, row, column);
            after[std::size_t(column)][std::size_t(row)] = symbol;
            step.NewSpawns.push_back({column, row, symbol});
        }
    }
    step.MatrixAfter = after;
    // The next tumble starts from this grid, so the steps must be converted in the order in which
    // they were sent.
    working = after;
    return step;
}

RoundResult Convert(const ServerSpinResponse& response) {
    // The caller must have checked `payload` and `matrix`, as both are dereferenced here without a
    // test.
    const ServerSpinPayload& payload = *response.payload;
    RoundResult result;
    for (int column = 0; column < GameConfig::COLUMNS; ++column)
        for (int row = 0; row < GameConfig::ROWS; ++row) {
            const SymbolType symbol = SymbolAt(*response.matrix, row, column);
            result.InitialMatrix[std::size_t(column)][std::size_t(row)] = symbol;
            // Scatters that a refill brings in later are not counted.
            if (symbol == SymbolType::Lollipop) ++result.ScatterCount;
        }
    Grid working = result.InitialMatrix;
    for (const ServerTumbleStep& served : payload.tumbles) result.TumbleSteps.push_back(Step(served, working));
    for (const ServerBomb& bomb : payload.multiplierBombs)
        result.MultiplierBombs.push_back({FromServer(bomb.row, bomb.col), bomb.multiplier});
    result.TotalMultiplier = std::max(payload.totalMultiplier, 1);
    result.TotalBaseWin = payload.tumbleWinSum + payload.scatterWin;
    result.FinalWinAmount = payload.grandTotalWin;
    result.PlayerBalance = response.player ? response.player->balance.value_or(0) : 0;
    if (const std::optional<ServerFreeSpinsData>& spins = payload.freeSpins) {
        // A first trigger awards the server's total; otherwise each retrigger is worth five spins,
        // so 2 retriggers give 10.
        if (spins->triggered) {
            result.TriggeredFreeSpins = true;
            result.FreeSpinsAwarded = spins->total;
        } else {
            result.TriggeredFreeSpins = spins->retriggers > 0;
            result.FreeSpinsAwarded = spins->retriggers >= 1 ? spins->retriggers * 5 : 0;
        }
        // The round that triggers the feature does not itself count as a free spin, even if the
        // server already reports `inFreeSpins`.
        result.IsFreeSpin = (spins->inFreeSpins || spins->played > 0) && !spins->triggered;
        result.RemainingFreeSpins = spins->remaining;
    }
    return result;
}

Converted Fail(std::string error) {
    // Logged first, because the next line moves the text away.
    Log::Error("{}{}", logPrefix, error);
    return {.error = std::move(error)};
}

} // namespace

GridPosition FromServer(int row, int col) { return {col, topRow - row}; }

SymbolType MapServerSymbol(int id) {
    // The check has to come before the lookup, which does not test its index: id 1 reads entry 0
    // and id 11 reads entry 10.
    if (id < 1 || id > SymbolCount) throw std::out_of_range(fmt::format("Unknown server symbol id (id: {})", id));
    // Server ids count from the highest symbol down to the bomb's neighbours: 1 is the heart, 9 the banana.
    static constexpr std::array<SymbolType, SymbolCount> byId{
        SymbolType::RedHeart, SymbolType::PurpleSquare, SymbolType::GreenPentagon, SymbolType::BlueOval,
        SymbolType::Apple,    SymbolType::Plum,         SymbolType::Watermelon,    SymbolType::Grapes,
        SymbolType::Banana,   SymbolType::Lollipop,     SymbolType::MultiplierBomb};
    return byId[std::size_t(id - 1)];
}

Converted TryConvert(std::string_view json) {
    // The catch covers what the helpers throw, such as an unknown symbol id, a grid that is too
    // small or a missing refill matrix.
    try {
        const Result<ServerSpinResponse> response = ParseRecord<ServerSpinResponse>(json);
        if (!response) return Fail(response.Error());
        if (!response->success || !response->payload || !response->matrix)
            return Fail("Server spin result unsuccessful or payload missing.");
        return {.success = true, .result = Convert(*response)};
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}

} // namespace Platform::Games::SL_TOKRA::ServerSpinResultConverter
