/*
 * Turns the init message into the game's configuration, and each spin response into an Outcome
 * that holds the spin with its features beside it. The configuration ties the two together: its
 * reel and row counts and its wild id decide how the cells, grids and line symbols of later spins
 * are read, so the init has to be converted first. A block that is absent or unusable leaves its
 * part of the result empty or at its default, and the rest of the message is still read.
 */
#include "InitDataConverter.h"

namespace Platform::Games::SL_LOFA::InitDataConverter {
namespace {

// A missing feature and a feature without a symbol id come out the same, as an empty value for
// ResolveFeatureSymbolId.
std::optional<int> PickSymbol(const std::optional<ServerPickBonusFeature>& feature) {
    return feature ? feature->symbolId : std::nullopt;
}

/// A payline's rows as sent, for the log: "null" for a missing line.
std::string RowsOf(const std::optional<std::vector<int>>& line) {
    if (!line) return "null";
    std::string rows;
    // The comma goes before each row but the first, so rows 0, 1 and 2 read "0,1,2", and a line
    // with no rows gives an empty text.
    for (const int row : *line) rows += (rows.empty() ? "" : ",") + std::to_string(row);
    return rows;
}

// The result may be empty; each caller then leaves that cell out and keeps the others. Row comes
// before column here, and `source` says where in the message the cell stood.
std::optional<int> CellOf(int row, int col, const Slot::GameConfig& config, std::string_view source) {
    return TryGetFlatIndex(row, col, config.reelCount, config.rowCount, source);
}

} // namespace

// The match is exact and minds upper and lower case. The ball pick is accepted under two names.
bool IsRespinFeature(std::string_view name) {
    return name == "freeSpins" || name == "sandbellPickBonus" || name == "ballPickemBonus" || name == "ballPickem";
}

Config ConvertToGameConfig(const InitData& init) {
    Config result;
    Slot::GameConfig& config = result.game;
    // The board's size is set here and not read from the init. The payline check, the shortest
    // paying count and the flat cell indices all rest on these two numbers.
    config.reelCount = 5;
    config.rowCount = 3;
    // An id of -1 means none, and stays so when the symbol table is missing or names no such
    // symbol.
    config.wildSymbolId = -1;
    config.scatterSymbolId = -1;
    const std::size_t sentLines = init.gameData.lines ? init.gameData.lines->size() : 0;
    // A sent total wins over the length of the list: totalLines 20 with 18 lines sent gives 20 and
    // a log entry. Without a total of at least 1 the list's length counts, and with no lines
    // either, FallbackLineCount.
    if (init.gameData.totalLines >= 1) {
        config.paylineCount = init.gameData.totalLines;
        if (sentLines >= 1 && int(sentLines) != config.paylineCount)
            Log::Error("[InitDataConverter] Init says totalLines {0} but sends {1} lines — total bet uses totalLines.",
                       config.paylineCount, sentLines);
    } else {
        config.paylineCount = sentLines >= 1 ? int(sentLines) : FallbackLineCount;
        Log::Error("[InitDataConverter] Init carried no totalLines — total bet assumed to be bet x {0}.",
                   config.paylineCount);
    }
    if (sentLines == 0) Log::Error("[InitDataConverter] Init carried no paylines — line wins cannot be traced.");
    // Set after both branches, so that it follows whichever line count was chosen.
    config.creditDivisor = config.paylineCount;
    if (init.gameData.lines)
        for (std::size_t index = 0; index < init.gameData.lines->size(); ++index) {
            const auto& line = (*init.gameData.lines)[index];
            // The test for a null line has to come first, since the two after it read through the
            // optional. With 3 rows, a row of 3 or of -1 makes the line bad.
            const bool isBad = !line || int(line->size()) != config.reelCount ||
                               std::ranges::any_of(*line, [&](int row) { return row < 0 || row >= config.rowCount; });
            if (isBad)
                Log::Error("[InitDataConverter] Payline {0} is not {1} rows within 0..{2}: [{3}].", index,
                           config.reelCount, config.rowCount - 1, RowsOf(line));
            // A faulty line stays in the list as it was sent.
            config.paylines.push_back(line.value_or(std::vector<int>{}));
        }
    config.availableBets = BufferRow::ReadBets(init.gameData.bets);

    // Without a symbol table no feature is read: every trigger symbol stays unknown.
    const auto symbols = BufferRow::SymbolsOf(init.uiData);
    // Leaving here keeps the bets and paylines read above, while the feature ids stay -1, the
    // free-spin count 0 and the reel lists empty.
    if (!symbols) return result;
    for (const ServerSymbolInfo& entry : *symbols) {
        // Sent from the shortest count to the full line; held from the full line down to the shortest that pays.
        std::vector<double> pays = entry.multiplier.value_or(std::vector<double>{});
        if (int(pays.size()) > config.reelCount)
            Log::Error("[InitDataConverter] Symbol id {0} sends {1} payouts for {2} reels — the extra short counts are "
                       "ignored.",
                       entry.id, pays.size(), config.reelCount);
        // With 5 reels, payouts sent as 0, 0, 5, 20, 100 turn into 100, 20, 5, 0, 0 and are
        // trimmed to 100, 20, 5. Only zeros at the end go: one between two payouts stays, because
        // an entry's place tells its count.
        std::ranges::reverse(pays);
        // Cut after the reversal, so that the shortest counts are lost; before it, the cut would
        // take the full line's payout.
        if (int(pays.size()) > config.reelCount) pays.resize(std::size_t(config.reelCount));
        while (!pays.empty() && pays.back() <= 0) pays.pop_back();
        const Kit::SymbolGroup group = Kit::ReadSymbolGroup(entry.group, entry.id, entry.name);
        // Three payouts left on 5 reels give 5 + 1 - 3 = 3 as the shortest match that pays. A
        // symbol that pays nothing gets 0.
        const int minMatch = pays.empty() ? 0 : config.reelCount + 1 - int(pays.size());
        // The last wild and the last scatter of the table are the configuration's.
        if (group.isWild) config.wildSymbolId = entry.id;
        if (group.isScatter) config.scatterSymbolId = entry.id;
        // The payouts are moved away here, so whatever needs their number, as `minMatch` does, has
        // to be worked out before.
        config.symbols.push_back({.id = entry.id,
                                  .name = entry.name,
                                  .multipliers = std::move(pays),
                                  .isWild = group.isWild,
                                  .isScatter = group.isScatter,
                                  .minMatch = minMatch});
    }

    // A missing block is read as an empty one, so each feature below goes through its own handling
    // of a gap.
    const ServerFeatures features = init.features.value_or(ServerFeatures{});
    // This only compares and logs; the configuration's wild is left as the symbol table gave it.
    if (features.wild && features.wild->symbolId && *features.wild->symbolId != config.wildSymbolId)
        Log::Error("[InitDataConverter] features.wild names symbol {0} but the symbol table's wild is {1} — using the "
                   "symbol table's.",
                   *features.wild->symbolId, config.wildSymbolId);
    const std::optional<int> freeSpinsSymbol = features.freeSpins ? features.freeSpins->symbolId : std::nullopt;
    // The three ids are resolved after the symbol loop, because the lookup is handed the
    // configuration with its symbols filled in.
    result.features.freeSpinsSymbolId = BufferRow::ResolveFeatureSymbolId(freeSpinsSymbol, "freeSpins", config);
    result.features.ballSymbolId =
        BufferRow::ResolveFeatureSymbolId(PickSymbol(features.ballPickemBonus), "ballPickemBonus", config);
    result.features.bellSymbolId =
        BufferRow::ResolveFeatureSymbolId(PickSymbol(features.sandbellPickBonus), "sandbellPickBonus", config);
    if (features.freeSpins) {
        result.features.freeSpinsCount = features.freeSpins->spinsCount;
        result.features.triggerReels = features.freeSpins->triggerReels;
        result.features.nearMissReels = features.freeSpins->nearMissReels;
    } else {
        Log::Error("[InitDataConverter] Init carried no features.freeSpins — the Drum anticipation is off.");
    }
    return result;
}

// With wild 6, the ids 6, 6, 2 give 2, and 6, 6, 6 give 6. The last return may take the front
// because by then every id is known to be the wild.
int GetPayingSymbolId(const std::vector<int>& symbolIds, int wildSymbolId) {
    if (symbolIds.empty()) return -1;
    const auto paying = std::ranges::find_if(symbolIds, [wildSymbolId](int id) { return id != wildSymbolId; });
    return paying != symbolIds.end() ? *paying : symbolIds.front();
}

// Reads the spin itself first and then each feature on its own, so one that is ignored does not
// stop those after it. A response without a payload is read as one with no line wins and no
// features.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const Slot::GameConfig& config) {
    const ServerPayload payload = response.payload.value_or(ServerPayload{});
    Outcome outcome{.spin = BufferRow::ReadSpin(response, payload, currentBalance, config)};
    Slot::SpinResult& spin = outcome.spin;
    for (std::size_t index = 0; index < payload.lineWins.size(); ++index) {
        // A null entry is passed over but still counts in `index`, so the log names a cell by its
        // place in the server's list.
        if (!payload.lineWins[index]) continue;
        const ServerLineWin& win = *payload.lineWins[index];
        WinLine line{.lineId = win.lineIndex, .symbolId = -1, .winAmount = win.winInCash};
        // A cell without an index is dropped from the line alone: the win is still added with its
        // full amount, even if no cell is left to show.
        for (const Slot::ServerPosition& cell : win.matchedPositions)
            if (const auto flat = CellOf(cell.row, cell.col, config,
                                         fmt::format("lineWins[{0}] cell ({1},{2})", index, cell.row, cell.col)))
                line.positions.push_back(*flat);
        // A missing list of ids is handed on as an empty one, which gives -1.
        line.symbolId = GetPayingSymbolId(win.symbolIds.value_or(std::vector<int>{}), config.wildSymbolId);
        spin.winLines.push_back(std::move(line));
    }
    // A respin is kept only if it is triggered, its reel lies within 0..4 and it brings a first
    // grid that is not empty.
    if (const auto& respin = payload.nearMissRespin; respin && respin->triggered) {
        if (respin->reelIndex < 0 || respin->reelIndex >= config.reelCount)
            Log::Error("[InitDataConverter] nearMissRespin.reelIndex {0} is outside the {1} reels — respin ignored.",
                       respin->reelIndex, config.reelCount);
        else if (!respin->originalMatrix || respin->originalMatrix->empty())
            Log::Error("[InitDataConverter] nearMissRespin carried no originalMatrix — respin ignored.");
        else
            outcome.respin = RespinData{
                .reelIndex = respin->reelIndex,
                .originalMatrix = ConvertMatrixToColumns(respin->originalMatrix, config.reelCount, config.rowCount),
                .featureName = respin->featureName};
    }
    // Copied whenever the block is sent, triggered or not. The values go in by position, so their
    // order has to match the fields of FreeSpinsBlock; two swapped counts would still compile.
    if (const auto& games = payload.freeSpins)
        outcome.freeSpins = FreeSpinsBlock{games->triggered, games->active, games->spinsRemaining, games->totalSpins,
                                           games->totalWinCash};
    // Takes out the triggered bonus without a pick, so that the next branch can read through
    // `pickedPosition`.
    if (const auto& bell = payload.sandbellPickBonus; bell && bell->triggered && !bell->pickedPosition) {
        Log::Error("[InitDataConverter] sandbellPickBonus carried no pickedPosition — bonus ignored.");
    } else if (bell && bell->triggered) {
        const ServerPickPosition& pick = *bell->pickedPosition;
        SandbellPickData data{.winValue = pick.multiplier, .winInCash = bell->winInCash};
        if (const auto cell = CellOf(pick.row, pick.col, config, "sandbellPickBonus.pickedPosition"))
            data.cells.push_back(*cell);
        for (std::size_t index = 0; index < bell->unpickedPositions.size(); ++index) {
            const ServerPickPosition& other = bell->unpickedPositions[index];
            // The value is stored before the cell is tried, so a position without an index loses
            // its bell but not its value.
            data.missedValues.push_back(other.multiplier);
            if (const auto cell = CellOf(other.row, other.col, config,
                                         fmt::format("sandbellPickBonus.unpickedPositions[{0}]", index)))
                data.cells.push_back(*cell);
        }
        const int reels = config.reelCount;
        // With 5 reels, cell 10 (column 0, row 2) comes before cell 1 (column 1, row 0). The sort
        // mixes the picked cell in with the others, which is why its value is held apart in
        // `winValue`.
        std::ranges::sort(data.cells, {}, [reels](int cell) { return std::pair(cell % reels, cell / reels); });
        // Kept without a bell on the board too: the pick then reveals nothing, and the prize is still paid.
        outcome.bell = std::move(data);
    }
    if (const auto& ball = payload.ballPickemBonus; ball && ball->triggered && ball->picks.empty())
        Log::Error("[InitDataConverter] ballPickemBonus carried no picks — bonus ignored.");
    else if (ball && ball->triggered) {
        BallGalePickData data{.picks = ball->picks, .winInCash = ball->winInCash};
        // The picks are copied first, as the response is const, and then put in order by index.
        // Picks that share an index have no set order, since this sort is not stable.
        std::ranges::sort(data.picks, {}, &ServerBallPick::pickIndex);
        outcome.ball = std::move(data);
    }
    return outcome;
}

} // namespace Platform::Games::SL_LOFA::InitDataConverter
