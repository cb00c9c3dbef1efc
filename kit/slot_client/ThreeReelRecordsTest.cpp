/*
 * Parses JSON shaped like a server's messages and checks what the converters make of it: symbol
 * flags, credit divisor, line numbers, totals and balance. Two records stand for what a game adds:
 * `Payload` brings the `winningLines` that the response template reads, and `TextLine` the
 * `Symbol` and `Win` calls that the line template makes. Competing fields mostly hold different
 * numbers, so an expected value also shows which of them was taken.
 */
#include "kit/slot_client/ThreeReelRecords.h"

namespace Kit::Slot::ThreeReel {
namespace {

struct Payload : ServerPayload {
    std::vector<ServerWinLine> winningLines;
};
DERIVED_RECORD(Payload, ServerPayload, winningLines)

/// A server whose line wins name their symbol in a text and give a total first.
struct TextLine : ServerLine {
    // A text that is no number gives symbol 0.
    int Symbol() const { return ParseInt(symbolId).value_or(0); }
    double Win() const { return FirstPositive({totalWin, payout, winAmount}); }

    std::string symbolId;
    double totalWin = 0;
};
DERIVED_RECORD(TextLine, ServerLine, symbolId, totalWin)

using Line = std::tuple<int, int, std::vector<int>, double>;
// Gathers the fields into a tuple, so that one expectation compares a whole line.
Line Fields(const WinLine& line) { return {line.lineId, line.symbolId, line.positions, line.winAmount}; }

// For text known to parse, since the result is dereferenced at once.
template <class Record> Record Read(std::string_view text) { return *ParseRecord<Record>(text); }

TEST(ThreeReelRecords, SymbolsAreMarkedByIdOrByTheirExactGroup) {
    // The symbols sit at the edges of both rules: 2 is wild by id but scatter by group, 13 is the
    // last scatter id and 14 the first beyond it, and "Wild" with a capital matches no group.
    const auto init = Read<GameInitData>(R"({"gameData": {"totalLines": 5, "bets": [1, 2]}, "uiData": {"paylines":
        {"symbols": [{"id": 2, "group": "scatter"}, {"id": 13, "minMatch": 0}, {"id": 14, "group": "wild"},
                     {"id": 5, "group": "Wild", "payout": 2.5, "minMatch": 2}]}}})");
    const auto marks = [&](SymbolMarks by) {
        std::vector<std::pair<bool, bool>> flags;
        for (const SymbolInfo& symbol : ConvertToGameConfig(init, nullptr, by).symbols)
            flags.emplace_back(symbol.isWild, symbol.isScatter);
        return flags;
    };
    using Flags = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(marks(SymbolMarks::ById), (Flags{{true, false}, {false, true}, {false, false}, {false, false}}));
    EXPECT_EQ(marks(SymbolMarks::ByGroup), (Flags{{false, true}, {false, false}, {true, false}, {false, false}}));

    const GameConfig config = ConvertToGameConfig(init, nullptr, SymbolMarks::ById);
    EXPECT_EQ(config.paylineCount, 5);
    EXPECT_EQ(config.availableBets, (std::vector<double>{1, 2}));
    // The server's 0 is below 1 and becomes 3, while the 2 of the last symbol is kept.
    EXPECT_EQ(config.symbols[1].minMatch, 3);
    EXPECT_EQ(config.symbols[3].minMatch, 2);
    EXPECT_EQ(config.symbols[3].multipliers, (std::vector<double>{2.5}));
}

TEST(ThreeReelRecords, TheCoinValueDividesCreditsWhenItIsAboveZero) {
    const auto divisorOf = [](std::string_view features) {
        // Doubled braces are `fmt`'s escape for single ones, so "null" gives `{"features": null}`.
        const auto init = Read<InitData<ServerFeatures>>(fmt::format(R"({{"features": {}}})", features));
        return ConvertToGameConfig(init, SymbolMarks::ById).creditDivisor;
    };
    EXPECT_EQ(divisorOf("null"), 1);
    EXPECT_EQ(divisorOf(R"({"baseCoinValue": 0.5})"), 0.5);
    EXPECT_EQ(divisorOf(R"({"baseCoinValue": 0})"), 1);
    EXPECT_EQ(divisorOf(R"({"baseCoinValue": -2})"), 1);

    const auto init = Read<InitData<ServerFeatures>>(
        R"({"player": {"balance": 12.5}, "jackpotData": {"values": {"miniJackpot": "$5.00"}}})");
    const GameInit entered = ToGameInit(init, ConvertToGameConfig(init, SymbolMarks::ById));
    EXPECT_EQ(entered.balance, 12.5);
    ASSERT_TRUE(entered.jackpots);
    EXPECT_EQ(entered.jackpots->miniJackpot, "$5.00");
}

TEST(ThreeReelRecords, LinesAreNumberedByIndexThenIdThenInTurn) {
    const auto lines = Read<std::vector<ServerWinLine>>(R"([
        {"lineIndex": -1, "lineId": 4, "symbolId": 3, "payout": 0, "winAmount": 2.5, "positions": [[0, 1], [1, 1]]},
        {"symbolId": 5, "payout": 3, "winAmount": 2.5, "positions": [5, "6", "x"],
         "matchedPositions": [{"row": 1, "col": 2}]},
        {"lineIndex": 0, "positions": [[4]]},
        {"payout": 1}])");
    // The ways win passed along must be ignored, as there are line wins.
    const std::vector<WinLine> converted = ConvertWinningLines(lines, {{.symbolId = 9}}, 3);
    ASSERT_EQ(converted.size(), 4);
    // The index of -1 gives way to the id 4, and the payout of 0 to the amount 2.5. A flat cell is
    // row times reel count plus column: row 1, column 1 is 1 * 3 + 1 = 4.
    EXPECT_EQ(Fields(converted[0]), (Line{4, 3, {1, 4}, 2.5}));
    // The matched cell wins over `positions`: 1 * 3 + 2 = 5.
    EXPECT_EQ(Fields(converted[1]), (Line{0, 5, {5}, 3}));
    EXPECT_EQ(Fields(converted[2]), (Line{0, 0, {4}, 0}));
    // The line before brought its own 0 and left the count alone, so this second line without a
    // number gets 1.
    EXPECT_EQ(converted[3].lineId, 1);
    // Ways count only without line wins.
    const std::vector<WinLine> ways =
        ConvertWinningLines(std::vector<ServerWinLine>{}, {{.symbolId = 9, .winInCash = 4}}, 3);
    ASSERT_EQ(ways.size(), 1);
    EXPECT_EQ(Fields(ways[0]), (Line{0, 9, {}, 4}));
}

TEST(ThreeReelRecords, AServerOfItsOwnWritesItsLinesItsOwnWay) {
    const auto lines = Read<std::vector<TextLine>>(R"([{"symbolId": "7", "totalWin": 6, "payout": 3},
                                                       {"symbolId": "x", "payout": 0, "winAmount": 1}])");
    const std::vector<WinLine> converted = ConvertWinningLines(lines, {}, 3);
    EXPECT_EQ(converted[0].symbolId, 7);
    // The total of 6 comes before the payout of 3; the second line has neither above 0 and falls
    // to its amount.
    EXPECT_EQ(converted[0].winAmount, 6);
    EXPECT_EQ(converted[1].symbolId, 0);
    EXPECT_EQ(converted[1].winAmount, 1);
}

TEST(ThreeReelRecords, TheTotalCountsTheFeaturesWhenTheServerGivesNone) {
    const GameConfig config;
    const auto response = Read<ServerSpinResponse<Payload>>(
        R"({"matrix": [["1", "2", "3"], ["4", "x", "6"], ["7", "8"]], "player": {"balance": null},
            "payload": {"totalWin": 2, "reels": [["9", "9", "9"]], "moneyBag": {"result": {"winInCash": 3}}}})");
    // A game whose symbol 0 is its blank lands the cells that name no symbol as blanks; any other fails the round.
    EXPECT_ANY_THROW(ConvertServerResponseToSpinResult(response, 100, config, 10));
    const SpinResult result = ConvertServerResponseToSpinResult(response, 100, config, 10, BadCells::Blank);
    // The server writes rows and the result holds reels, so the first column 1, 4, 7 comes first.
    // The "x" and the missing ninth cell become 0, and the payload's `reels` of nines go unused
    // because `matrix` is there.
    EXPECT_EQ(result.resultMatrix, (Matrix{{1, 4, 7}, {2, 0, 8}, {3, 6, 0}}));
    EXPECT_EQ(result.winAmount, 2);
    // Features of 10 and the bag's 3 exceed the win of 2.
    EXPECT_EQ(result.grandTotalWin, 13);
    // Only the win of 2 is added to the 100 shown; the features and the bag are not.
    EXPECT_EQ(result.balance, 102);
    EXPECT_EQ(ConvertServerResponseToSpinResult(response, 100, config, 0, BadCells::Blank).grandTotalWin, 3);

    const auto given = Read<ServerSpinResponse<Payload>>(
        R"({"matrix": [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"]], "player": {"balance": 50},
            "payload": {"winAmount": 4, "totalWin": 2, "grandTotalWin": 9}})");
    // The server's total stands even though the features alone come to 10.
    EXPECT_EQ(ConvertServerResponseToSpinResult(given, 100, config, 10).grandTotalWin, 9);
    EXPECT_EQ(ConvertServerResponseToSpinResult(given, 100, config).winAmount, 4);
    EXPECT_EQ(ConvertServerResponseToSpinResult(given, 100, config).balance, 50);

    // An empty response has no payload, so a default one takes its place: nothing won, and the
    // balance shown stays.
    const SpinResult empty =
        ConvertServerResponseToSpinResult(Read<ServerSpinResponse<Payload>>("{}"), 100, config, 0, BadCells::Blank);
    EXPECT_EQ(empty.winAmount, 0);
    EXPECT_EQ(empty.balance, 100);
}

} // namespace
} // namespace Kit::Slot::ThreeReel
