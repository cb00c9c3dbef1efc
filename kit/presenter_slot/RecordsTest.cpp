/*
 * Checks the conversions of the init and of results on small JSON texts. `Read` turns a text into
 * a record and `Configure` runs a whole init through `ConvertToGameConfig`, so the tests also
 * cover how missing fields are read. The cases lean on the edges: cells off the grid, absent
 * lists, ids of 0 and pays of 0.
 */
#include "kit/presenter_slot/Records.h"
#include "kit/session/Answer.h"

namespace Kit::Presenter {
namespace {

// The text must be valid JSON, since the parse result is dereferenced unchecked.
template <class T> T Read(std::string_view text) { return ReadMessage<T>(*Json::Parse(text)); }

// The game's own ids are fixed at 0 for the wild and 9 for the scatter, so a 9 in a config would
// mean that neither the record nor a name gave a scatter. Without a `scatter` argument there is no
// record at all, which differs from an empty one, "{}".
Slot::GameConfig Configure(std::string_view gameData, std::string_view symbols, std::string_view wilds = "{}",
                           std::optional<std::string_view> scatter = std::nullopt) {
    return ConvertToGameConfig(Read<ServerGameData>(gameData),
                               Read<ServerUIData>(fmt::format(R"({{"paylines": {{"symbols": {}}}}})", symbols)),
                               scatter ? std::optional(Read<ScatterFeature>(*scatter)) : std::nullopt,
                               Read<WildSubstitution>(wilds), 0, 9);
}

TEST(PresenterRecords, ALineWinsCellsInEachFormTheRunsLengthAndTheFirstPayAbove0) {
    const std::vector<WinLine> lines = ConvertLineWins(Read<std::vector<ServerLineWin>>(R"([
        {"lineIndex": 3, "symbolId": 2, "matchCount": 3, "winInCash": 0, "winAmount": 0, "winInCredits": 12.5,
         "payout": 5, "matchedPositions": ["0,0", " 1 , 1 ", "2,2", "1,3", "0,4"]},
        {"lineIndex": 4, "symbolId": 2, "payout": 5,
         "positions": [{"row": 0, "col": 0}, [1, 1], {"row": 2}, "3,2", ",2", "2,", "a,b", 7, [2, 5]]},
        {"lineIndex": 5, "symbolId": 2, "winInCash": 4, "matchedPositions": ["3,0"], "positions": ["0,0"]},
        {"lineIndex": 6, "symbolId": 2, "winInCash": 4}
    ])"),
                                                       5, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].lineId, 3);
    // Five cells parse, spaces included, and the count of 3 keeps the first three: 0 * 5 + 0, 1 *
    // 5 + 1 and 2 * 5 + 2.
    EXPECT_EQ(lines[0].positions, (std::vector<int>{0, 6, 12}));
    // The cash and the amount are 0, so the credits win over the payout of 5.
    EXPECT_EQ(lines[0].winAmount, 12.5);
    // Without a count every cell that parses counts, and the payout pays when nothing else does.
    EXPECT_EQ(lines[1].positions, (std::vector<int>{0, 6}));
    EXPECT_EQ(lines[1].winAmount, 5);
}

TEST(PresenterRecords, TheScattersPayIsALineOfItsOwnOnlyWhenItPaysWhereTheyStand) {
    const auto pay = [](std::string_view text) { return ScatterPay(Read<ServerScatter>(text), 9, 5); };
    const std::optional<WinLine> line =
        pay(R"({"positions": [{"row": 0, "col": 1}, {"row": 2, "col": 4}], "basePayout": 3, "winInCredits": 20})");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lineId, -1);
    EXPECT_EQ(line->symbolId, 9);
    // Row 0, column 1 gives 1, and row 2, column 4 gives 2 * 5 + 4 = 14.
    EXPECT_EQ(line->positions, (std::vector<int>{1, 14}));
    EXPECT_EQ(line->winAmount, 20);
    // Without credits the base payout counts.
    EXPECT_EQ(pay(R"({"positions": [{"row": 0, "col": 1}], "basePayout": 3})")->winAmount, 3);
    EXPECT_FALSE(pay(R"({"positions": [{"row": 0, "col": 1}], "basePayout": 0, "winInCredits": 0})"));
    // A pay without cells makes no line, since there would be nothing to show it on.
    EXPECT_FALSE(pay(R"({"winInCredits": 20})"));
}

TEST(PresenterRecords, ATextOrAListReadsAsAList) {
    // Null gives no list, while the empty text below gives a list without entries.
    EXPECT_FALSE(TextList(Json()));
    EXPECT_EQ(TextList(*Json::Parse(R"("treasureHunt")")), (std::vector<std::string>{"treasureHunt"}));
    EXPECT_EQ(TextList(*Json::Parse(R"("")")), (std::vector<std::string>{}));
    EXPECT_EQ(TextList(*Json::Parse(R"(["freeSpins", "bonus"])")), (std::vector<std::string>{"freeSpins", "bonus"}));
}

TEST(PresenterRecords, TheInitsLinesMustCrossTheBoardAndNamesMarkTheSpecialsThatTheFeaturesDoNot) {
    const std::string bets = R"("bets": [1, 2])";
    const std::string line = "[0, 1, 2, 1, 0]";
    const std::string symbols = R"([{"id": 1, "name": "Ace"}, {"id": 3, "name": "Big WILD"},
                                    {"id": 4, "name": "wild two"}, {"id": 5, "name": "The Scatter"}])";
    EXPECT_EQ(DeriveReelCount(Read<ServerGameData>("{}")), 5);
    EXPECT_EQ(DeriveRowCount(Read<ServerGameData>("{}")), 3);
    // Two rows are fewer than the board's three, which is allowed: lines need not reach the bottom
    // row.
    EXPECT_EQ(DeriveRowCount(Read<ServerGameData>(R"({"lines": [[0, 0, 1, 0, 0]]})")), 2);
    // Three reels can be derived, but `ConvertToGameConfig` would refuse such a line.
    EXPECT_EQ(DeriveReelCount(Read<ServerGameData>(R"({"lines": [[0, 0, 1]]})")), 3);

    const Slot::GameConfig named = Configure(fmt::format(R"({{{}, "lines": [{}, {}]}})", bets, line, line), symbols);
    EXPECT_EQ(named.paylineCount, 2);
    // The name is "Big WILD", so the search ignores case, and it comes before "wild two" in the
    // table.
    EXPECT_EQ(named.wildSymbolId, 3);
    EXPECT_EQ(named.scatterSymbolId, 5);
    // Without a list every symbol named a wild is one, the first of them the board's.
    EXPECT_TRUE(named.symbols[1].isWild);
    EXPECT_TRUE(named.symbols[2].isWild);
    EXPECT_FALSE(named.symbols[0].isWild);
    const Slot::GameConfig listed =
        Configure(fmt::format("{{{}}}", bets), symbols, R"({"wildSymbolIds": [4, 1]})", R"({"scatterSymbolId": 1})");
    // With neither lines nor `totalLines` the count falls back to 20.
    EXPECT_EQ(listed.paylineCount, 20);
    // The first id of the list is the board's wild, though symbol 1 stands earlier in the table.
    EXPECT_EQ(listed.wildSymbolId, 4);
    EXPECT_EQ(listed.scatterSymbolId, 1);
    // Every listed wild is wild; a name alone does not make a second.
    EXPECT_TRUE(listed.symbols[0].isWild);
    EXPECT_FALSE(listed.symbols[1].isWild);

    // The scatter record marks its symbol, and without an id symbol 0, though the board's scatter stays the name's.
    const std::string plain = R"([{"id": 0, "name": "Paw"}, {"id": 1, "name": "Cat"}, {"id": 5, "name": "Scatter"}])";
    // Gives the board's scatter and the ids of all symbols marked as scatters, because the two can
    // differ.
    const auto marked = [&](std::optional<std::string_view> scatter) {
        const Slot::GameConfig config = Configure(fmt::format("{{{}}}", bets), plain, "{}", scatter);
        std::vector<int> ids;
        for (const Slot::SymbolInfo& symbol : config.symbols)
            if (symbol.isScatter) ids.push_back(symbol.id);
        return std::pair{config.scatterSymbolId, ids};
    };
    EXPECT_EQ(marked(std::nullopt), std::pair(5, std::vector<int>{5}));
    // A record without an id marks symbol 0 beside symbol 5, which is the board's scatter by its
    // name.
    EXPECT_EQ(marked("{}"), std::pair(5, std::vector<int>{0, 5}));
    EXPECT_EQ(marked(R"({"scatterSymbolId": 0})"), std::pair(5, std::vector<int>{0, 5}));
    // From 1 on, the record's id is the board's scatter too, so the name of symbol 5 no longer
    // marks it.
    EXPECT_EQ(marked(R"({"scatterSymbolId": 1})"), std::pair(1, std::vector<int>{1}));
    // A table left out takes nothing away from the rest.
    EXPECT_TRUE(Configure(fmt::format("{{{}}}", bets), "null").symbols.empty());

    // The first line reaches row 3, which makes four rows, and the second crosses only four reels.
    // The third has a row of -1, which the highest row does not show, so only the check of each
    // line catches it.
    for (const char* lines : {"[[0, 1, 3, 1, 0]]", "[[0, 1, 2, 1]]", "[[0, 1, -1, 1, 0]]"})
        EXPECT_THROW(Configure(fmt::format(R"({{{}, "lines": {}}})", bets, lines), symbols), RoundFailure) << lines;
}

TEST(PresenterRecords, ACardNamesEachPayByItsRunTheLongestFirst) {
    const std::string symbols = R"([{"id": 2, "name": "Bell", "payout": {"3": 5, "5": 50}},
                                    {"id": 3, "name": "Bar", "payout": {"4": 10, "3": 4, "5": 40}}])";
    const Slot::GameConfig config = Configure(R"({"bets": [1]})", symbols);
    // The payout lists 3 before 5, so this order comes from the sort.
    EXPECT_EQ(config.symbols[0].matchCounts, (std::vector<int>{5, 3}));
    EXPECT_EQ(config.symbols[0].minMatch, 3);
    // The multipliers 50 and 5 at a bet of 0.5 give 25.00 and 2.50. The bonus id of 7 matters:
    // with a negative one, symbol 2 would be taken for the bonus and show its rule text.
    EXPECT_EQ(DescribeSymbol(config, 2, 7, "", 0.5, {}).text,
              "<color=#FFC700>X5</color>   25.00\n<color=#FFC700>X3</color>   2.50");
    EXPECT_EQ(DescribeSymbol(config, 3, 7, "", 2, {}).text,
              "<color=#FFC700>X5</color>   80.00\n<color=#FFC700>X4</color>   20.00\n<color=#FFC700>X3</color>   8.00");
    // A run that pays nothing keeps its line, and a key that is no count is passed over.
    const Slot::GameConfig zero =
        Configure(R"({"bets": [1]})", R"([{"id": 6, "name": "Bell", "payout": {"3": 2, "five": 9, "4": 0, "5": 40}}])");
    // The key "five" is gone with its pay of 9, while the run of 4 stays with its 0.
    EXPECT_EQ(zero.symbols[0].matchCounts, (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(zero.symbols[0].minMatch, 3);
    EXPECT_EQ(DescribeSymbol(zero, 6, 7, "", 1, {}).text,
              "<color=#FFC700>X5</color>   40.00\n<color=#FFC700>X4</color>   0.00\n<color=#FFC700>X3</color>   2.00");
    // A game's own pays carry their runs as well.
    const Slot::GameConfig own =
        ConvertToGameConfig(Read<ServerGameData>(R"({"bets": [1]})"),
                            Read<ServerUIData>(R"({"paylines": {"symbols": [{"id": 4, "name": "Star"}]}})"), {}, {}, 0,
                            9, {{4, {{5, 20}, {2, 1}}}});
    // The init gives Star no payout, so the pays come from the map passed in, with runs of 5 and
    // 2.
    EXPECT_EQ(DescribeSymbol(own, 4, 7, "", 1, {}).text,
              "<color=#FFC700>X5</color>   20.00\n<color=#FFC700>X2</color>   1.00");
}

} // namespace
} // namespace Kit::Presenter
