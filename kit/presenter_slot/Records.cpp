/*
 * Turns what the server sends in the init and in results into the client's own records.
 * `ConvertToGameConfig` checks the board, settles the special symbols and orders each symbol's
 * pays, and `DescribeSymbol` later reads that config for the symbol card. For a result,
 * `ResultMatrix` gives the grid, while `ConvertLineWins` and `ScatterPay` give the wins, with
 * cells as flat indexes counted row by row. The functions share no state, so whatever one needs
 * from another comes in as an argument.
 */
#include "kit/presenter_slot/Records.h"

#include "kit/session/Answer.h"

namespace Kit::Presenter {

// Only the first line is measured, so a caller that needs all lines equally long must check the
// others itself, as `ConvertToGameConfig` does.
int DeriveReelCount(const ServerGameData& gameData) {
    return gameData.lines.empty() || gameData.lines.front().empty() ? 5 : int(gameData.lines.front().size());
}

int DeriveRowCount(const ServerGameData& gameData) {
    // Starting below row 0 tells "no rows at all", which gives 3, from lines that stay on row 0,
    // which give 1.
    int highest = -1;
    for (const std::vector<int>& line : gameData.lines)
        for (const int row : line) highest = std::max(highest, row);
    return highest < 0 ? 3 : highest + 1;
}

PayRuns ReadPayRuns(const std::string& name, const Json& payout) {
    PayRuns runs;
    for (const auto& [key, value] : payout.Members()) {
        const std::optional<int> count = ParseInt(key);
        if (!count) {
            Log::Error("[InitDataConverter] Symbol '{}' has a non-numeric payout key '{}'.", name, key);
            continue;
        }
        // A pay that does not read as a number drops its run without a log entry, while a pay of 0
        // stays.
        if (const std::optional<double> pays = value.ToDouble()) runs.emplace_back(*count, *pays);
    }
    // The longest run comes first: keys "3", "5", "4" end as 5, 4, 3. The cards list the runs in
    // this order, and `minMatch` is taken from the last.
    std::ranges::sort(runs, std::greater<>(), &std::pair<int, double>::first);
    return runs;
}

Slot::GameConfig ConvertToGameConfig(const ServerGameData& gameData, const ServerUIData& uiData,
                                     const std::optional<ScatterFeature>& scatter, const WildSubstitution& wilds,
                                     int wildId, int scatterId, const DefaultPayouts& defaultPayouts) {
    Expect(!gameData.bets.empty(), "a bet");
    Slot::GameConfig config;
    config.reelCount = 5;
    config.rowCount = 3;
    // The reels are built for that board: lines that cross another cannot be drawn on it.
    Expect(DeriveReelCount(gameData) == config.reelCount && DeriveRowCount(gameData) <= config.rowCount,
           "pay lines across five reels of three rows");
    // The check above measures only the first line's length and the highest row, so a shorter
    // later line or a row of -1 would pass it. The length is tested first because
    // `std::ranges::min` must not be given an empty line.
    for (const std::vector<int>& line : gameData.lines)
        Expect(int(line.size()) == config.reelCount && std::ranges::min(line) >= 0, "a row on every reel");
    config.paylines = gameData.lines;
    config.paylineCount = !gameData.lines.empty()    ? int(gameData.lines.size())
                          : gameData.totalLines >= 1 ? gameData.totalLines
                                                     : 20;
    config.availableBets = gameData.bets;
    // This needs `paylineCount` set above: without a credit divisor, an init with 25 lines gets a
    // factor of 25.
    config.creditDivisor = Slot::FirstPositive({gameData.creditDivisor, double(config.paylineCount), 20});
    config.wildSymbolId = wilds.wildSymbolIds.empty() ? -1 : wilds.wildSymbolIds[0];
    // A scatter record's id counts for the board from 1 on, but marks its symbol whatever it is: one without an id
    // marks symbol 0.
    const std::optional<int> markedScatter =
        scatter ? std::optional<int>(scatter->scatterSymbolId.value_or(0)) : std::nullopt;
    config.scatterSymbolId = markedScatter && *markedScatter >= 1 ? *markedScatter : -1;
    const auto says = [](const ServerSymbolInfo& symbol, std::string_view word) {
        return Contains(ToLower(symbol.name), word);
    };
    // Ids from the features win over names, and of the names the first in the table.
    for (const ServerSymbolInfo& symbol : uiData.paylines.symbols) {
        if (config.wildSymbolId < 0 && says(symbol, "wild")) config.wildSymbolId = symbol.id;
        if (config.scatterSymbolId < 0 && says(symbol, "scatter")) config.scatterSymbolId = symbol.id;
    }
    // The game's own ids come last, when neither the features nor a name gave one.
    if (config.wildSymbolId < 0) config.wildSymbolId = wildId;
    if (config.scatterSymbolId < 0) config.scatterSymbolId = scatterId;
    for (const ServerSymbolInfo& symbol : uiData.paylines.symbols) {
        PayRuns runs = ReadPayRuns(symbol.name, symbol.payout);
        // The game's own pays stand in only for a payout without any entries. One whose keys are
        // all unreadable keeps its empty runs.
        if (symbol.payout.Members().empty())
            if (const auto own = defaultPayouts.find(symbol.id); own != defaultPayouts.end()) runs = own->second;
        // The runs from `ReadPayRuns` are in order already, but a game's own may be written in any
        // order.
        std::ranges::sort(runs, std::greater<>(), &std::pair<int, double>::first);
        // Without a list of wilds every symbol named so is one.
        const bool listedWild = wilds.wildSymbolIds.empty()
                                    ? says(symbol, "wild")
                                    : std::ranges::find(wilds.wildSymbolIds, symbol.id) != wilds.wildSymbolIds.end();
        // The board's wild is marked even if it came from the game's own id and neither list nor
        // name says so. Without a scatter record `markedScatter` is empty and equals no id.
        Slot::SymbolInfo info{.id = symbol.id,
                              .name = symbol.name,
                              .isWild = symbol.id == config.wildSymbolId || listedWild,
                              .isScatter = symbol.id == config.scatterSymbolId || symbol.id == markedScatter};
        // The two lists grow together, so one index gives a run's count and its pay.
        for (const auto& [count, pays] : runs) {
            info.multipliers.push_back(pays);
            info.matchCounts.push_back(count);
        }
        // The runs go from longest to shortest, so the last has the smallest count, even if that
        // run pays 0. Without runs the field keeps its default.
        if (!runs.empty()) info.minMatch = runs.back().first;
        config.symbols.push_back(std::move(info));
    }
    return config;
}

Matrix ResultMatrix(const std::optional<Slot::ServerMatrix>& payload, const std::optional<Slot::ServerMatrix>& beside,
                    int rowCount) {
    // A grid that is there but empty counts as missing, so the one beside it gets its turn.
    const auto has = [](const std::optional<Slot::ServerMatrix>& matrix) { return matrix && !matrix->empty(); };
    if (has(payload)) return Slot::ConvertReelsToMatrix(*payload);
    if (has(beside)) return Slot::ConvertReelsToMatrix(*beside);
    Log::Error("Invalid server reels/matrix sourceReels is null or empty");
    return Matrix(5, std::vector<int>(rowCount > 0 ? rowCount : 3, 0));
}

int TryParseCell(const Json& cell, int reelCount, int rowCount) {
    std::optional<int> row, column;
    if (cell.IsString()) {
        const std::string text = cell.AsString();
        const std::size_t comma = text.find(',');
        // A missing comma, or one at either end, as in ",2" or "2,", leaves no pair to read.
        if (comma == std::string::npos || comma == 0 || comma + 1 == text.size()) return -1;
        row = ParseInt(Trim(std::string_view(text).substr(0, comma)));
        column = ParseInt(Trim(std::string_view(text).substr(comma + 1)));
    } else if (cell.IsObject()) {
        if (!cell.Has("row") || !cell.Has("col")) return -1;
        row = cell["row"].ToInt();
        column = cell["col"].ToInt();
    } else if (cell.IsArray() && cell.Size() >= 2) {
        row = cell[0].ToInt();
        column = cell[1].ToInt();
    }
    // All forms meet here. A bare number such as 7 matched no branch and has neither row nor
    // column, so it fails with the cells off the grid.
    if (!row || !column || *row < 0 || *row >= rowCount || *column < 0 || *column >= reelCount) return -1;
    // On five reels, row 2 and column 4 give 2 * 5 + 4 = 14.
    return *row * reelCount + *column;
}

std::vector<WinLine> ConvertLineWins(const std::vector<ServerLineWin>& wins, int reelCount, int rowCount) {
    reelCount = reelCount > 0 ? reelCount : 5;
    rowCount = rowCount > 0 ? rowCount : 3;
    std::vector<WinLine> lines;
    for (const ServerLineWin& line : wins) {
        std::vector<int> cells;
        // The choice rests on whether `matchedPositions` is null, not on whether its cells parse.
        // When it is present but holds no usable cell, `positions` is not tried and the line is
        // dropped.
        for (const Json& cell : (line.matchedPositions.IsNull() ? line.positions : line.matchedPositions).Items())
            if (const int index = TryParseCell(cell, reelCount, rowCount); index >= 0) cells.push_back(index);
        // The cut comes after parsing, so unreadable cells do not use up the count. Five good
        // cells with a count of 3 keep the first three, and a count of 0 keeps all.
        if (line.matchCount >= 1 && line.matchCount < int(cells.size())) cells.resize(line.matchCount);
        if (cells.empty()) continue;
        lines.push_back({.lineId = line.lineIndex,
                         .symbolId = line.symbolId,
                         .positions = std::move(cells),
                         .winAmount = Slot::FirstPositive(
                             {line.winInCash, line.winAmount, line.winInCredits, std::max(line.payout, 0.0)})});
    }
    return lines;
}

std::optional<WinLine> ScatterPay(const ServerScatter& scatter, int scatterSymbolId, int reelCount) {
    const double pays = Slot::FirstPositive({scatter.winInCredits, scatter.basePayout});
    if (scatter.positions.empty() || pays <= 0) return std::nullopt;
    reelCount = reelCount > 0 ? reelCount : 5;
    // An id of 1 or less, including -1 for none, becomes 1.
    WinLine line{.lineId = -1, .symbolId = scatterSymbolId > 1 ? scatterSymbolId : 1, .winAmount = pays};
    for (const ServerCell& cell : scatter.positions) line.positions.push_back(cell.row * reelCount + cell.col);
    return line;
}

std::optional<std::vector<std::string>> TextList(const Json& value) {
    // Null gives no list at all, which a caller can tell from a list without entries.
    if (value.IsNull()) return std::nullopt;
    std::vector<std::string> texts;
    if (value.IsArray()) {
        for (const Json& item : value.Items())
            if (const std::optional<std::string> text = item.ToString()) texts.push_back(*text);
    } else if (const std::string text = value.ToString().value_or(value.Dump()); !text.empty()) {
        texts.push_back(text);
    }
    return texts;
}

Slot::CardContent DescribeSymbol(const Slot::GameConfig& config, int symbolId, int bonusSymbolId,
                                 std::string_view description, double bet, const SymbolCardTexts& texts) {
    const Slot::SymbolInfo* symbol = config.FindSymbol(symbolId);
    const std::string name = symbol ? ToLower(symbol->name) : std::string();
    // With `overDescriptions` the game's text wins even over a description. Either text is
    // escaped, so that markup in it shows as plain characters.
    const auto rule = [&](const std::string& text) -> Slot::CardContent {
        const bool own = description.empty() || texts.overDescriptions;
        return {.text = EscapeMarkup(own ? std::string_view(text) : description), .isProse = true};
    };
    // The specials are tested before the pays, so a wild that also pays shows its rule and not its
    // runs. Where an id is negative, 0 stands for the wild, 1 for the scatter and 2 for the bonus.
    if (symbolId == (config.wildSymbolId >= 0 ? config.wildSymbolId : 0) || (symbol && symbol->isWild) ||
        Contains(name, "wild"))
        return rule(texts.wild);
    if (symbolId == (config.scatterSymbolId >= 0 ? config.scatterSymbolId : 1) || (symbol && symbol->isScatter) ||
        Contains(name, "scatter"))
        return rule(texts.scatter);
    if (symbolId == (bonusSymbolId >= 0 ? bonusSymbolId : 2) || Contains(name, "bonus")) return rule(texts.bonus);
    // An id that the config does not know also ends here, since its empty name matches none of the
    // words above.
    if (!symbol || symbol->multipliers.empty()) {
        if (description.empty() || description == "High value symbol.") return {};
        return {.text = EscapeMarkup(description), .isProse = true};
    }
    std::string text;
    for (int index = 0; index < int(symbol->multipliers.size()); ++index) {
        if (!text.empty()) text += '\n';
        // A run of 5 with a multiplier of 50 at a bet of 0.5 reads "X5" and "25.00". This text
        // holds markup of its own, so it is not escaped.
        text += fmt::format("<color=#FFC700>X{}</color>   {}", Slot::MatchCountAt(*symbol, index),
                            FormatNumber(symbol->multipliers[index] * bet, "0.00"));
    }
    return {.text = std::move(text)};
}

} // namespace Kit::Presenter
