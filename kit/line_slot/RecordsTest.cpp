/*
 * Checks that the record readers accept the messages a round can use and throw `RoundFailure` for
 * the others. The table-driven tests hold fragments of JSON, parse them, often after `fmt::format`
 * has spliced them into a larger message, and compare what a reader returns with the expected
 * value. In those tables an empty optional stands for a refusal, except in the bonus test, where
 * an empty stop is a valid answer. The tests share two small helpers and no state, so they can run
 * in any order.
 */
#include "kit/line_slot/Records.h"

#include <gtest/gtest.h>

namespace Kit::LineSlot {
namespace {

// The doubled braces are literal ones to `fmt`; only the inner `{}` takes the payload. The parse
// result is dereferenced unchecked, so `payload` has to be valid JSON text.
Json Result(std::string_view payload) { return *Json::Parse(fmt::format(R"({{"payload": {}}})", payload)); }

// With three lines the valid indices are 0 to 2, so 3 and -1 are refused at either end. A list may
// be missing with an amount of 0 but not with an amount of 4, since the default `AbsentWins` asks
// for lines behind every win.
TEST(ReadLineWinsTest, ReadsTheIndexedLinesThatAWinNeedsAndRefusesUnknownOnes) {
    struct Case {
        const char* payload;
        /// The lines read, or none for a refused result.
        std::optional<std::vector<int>> lines;
    };
    const std::vector<Case> cases{
        {R"({"winAmount": 0})", std::vector<int>{}},
        {R"({"winAmount": 0, "lineWins": []})", std::vector<int>{}},
        {R"({"winAmount": 4, "lineWins": [{"lineIndex": 2, "positions": [0, 1, 2]}, {"lineIndex": 0, "positions": [0, 1, 2, 3]}]})",
         std::vector<int>{2, 0}},
        {R"({"winAmount": 4})", std::nullopt},
        {R"({"winAmount": 4, "lineWins": [{"lineIndex": 3, "positions": [0, 1, 2]}]})", std::nullopt},
        {R"({"winAmount": 4, "lineWins": [{"lineIndex": -1, "positions": [0, 1, 2]}]})", std::nullopt},
    };
    for (const Case& test : cases) {
        if (!test.lines) {
            EXPECT_THROW(ReadLineWins(Result(test.payload), "lineWins", 3), RoundFailure) << test.payload;
            continue;
        }
        std::vector<int> lines;
        // The lines are compared in the order read: indices 2 and 0 must come back as {2, 0},
        // neither sorted nor renumbered.
        for (const Win& win : ReadLineWins(Result(test.payload), "lineWins", 3)) lines.push_back(win.line);
        EXPECT_EQ(lines, *test.lines) << test.payload;
    }
}

// The key is "wins" here and "lineWins" above, so the reader has to use the key it is handed. The
// number of positions matters because a win covers that many reels from the left: four entries
// light four reels.
TEST(ReadLineWinsTest, KeepsEachWinsPositions) {
    const std::vector<Win> wins =
        ReadLineWins(Result(R"({"winAmount": 2, "wins": [{"lineIndex": 1, "positions": [0, 1, 2, 3]}]})"), "wins", 2);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].line, 1);
    EXPECT_EQ(wins[0].positions.size(), 4u);
}

TEST(ReadMatrixTest, ACellThatNamesNoSymbolFailsTheRoundOrIsKeptAsTheGameChooses) {
    // The three rules go from strict to lenient. `texts` forgives only a text that is no whole
    // number, so "x" is kept while "4" still fails; `all` forgives both.
    const UnknownCells none{}, texts{.keepsNoNumber = true}, all{.keepsNoNumber = true, .keepsUnknownId = true};
    struct Case {
        const char* cell;
        /// The cell read under each rule, or none for a refused result.
        std::optional<int> byDefault, keepingTexts, keepingAll;
    };
    // Four symbols make 0 to 3 the known ids. Thus "3" reads as 3, as text or number alike, while
    // "4", "-3" and 11 are whole numbers without a symbol. An empty text and "2.5" count as no
    // whole number. Null, a bool and a list fail under every rule.
    const std::vector<Case> cases{
        {R"("3")", 3, 3, 3},
        {"0", 0, 0, 0},
        {R"("x")", {}, keptCell, keptCell},
        {R"("")", {}, keptCell, keptCell},
        {R"("2.5")", {}, keptCell, keptCell},
        {R"("4")", {}, {}, keptCell},
        {R"("-3")", {}, {}, keptCell},
        {"11", {}, {}, keptCell},
        {"null", {}, {}, {}},
        {"true", {}, {}, {}},
        {"[1]", {}, {}, {}},
    };
    const GridShape shape{.rows = 1, .reels = 2, .symbols = 4};
    for (const Case& test : cases) {
        // The cell under test sits second, behind a valid 1, so a kept cell must also leave its
        // neighbour as read: [[1, "x"]] becomes {{1, keptCell}}.
        const Json matrix = *Json::Parse(fmt::format("[[1, {}]]", test.cell));
        for (const auto& [rule, cell] :
             {std::pair{&none, test.byDefault}, {&texts, test.keepingTexts}, {&all, test.keepingAll}}) {
            if (!cell) {
                EXPECT_THROW(ReadMatrix(matrix, shape, *rule), RoundFailure) << test.cell;
                continue;
            }
            EXPECT_EQ(ReadMatrix(matrix, shape, *rule), (SymbolGrid{{1, *cell}})) << test.cell;
        }
    }
    // A row too short has no cell to keep.
    EXPECT_THROW(ReadMatrix(*Json::Parse("[[1]]"), shape, all), RoundFailure);
}

// A win must name a line of the init and reels that this line crosses. Two lines make index 2
// unknown, and a line over three reels has no reel 3. A position written as the text "0" is
// refused too, although a grid cell may be a text.
TEST(ReadReelWinSpinTest, TakesWinsOnTheInitsLinesAndRefusesOthers) {
    const std::vector<PayLine> lines{{1, 1, 1}, {0, 1, 2}};
    struct Case {
        const char* payload;
        /// The lines read, or none for a refused result.
        std::optional<std::vector<int>> lines;
    };
    const std::vector<Case> cases{
        {R"({"winAmount": 0})", std::vector<int>{}},
        {R"({"winAmount": 3, "wins": [{"line": 1, "positions": [0, 1, 2]}, {"line": 0, "positions": [0, 1]}]})",
         std::vector<int>{1, 0}},
        {R"({"winAmount": 3})", std::nullopt},
        {R"({"winAmount": 3, "wins": [{"line": 2, "positions": [0, 1, 2]}]})", std::nullopt},
        {R"({"winAmount": 3, "wins": [{"line": 0, "positions": [0, 1, 3]}]})", std::nullopt},
        {R"({"winAmount": 3, "wins": [{"line": 0, "positions": ["0"]}]})", std::nullopt},
    };
    // The grid has one row, yet the lines name rows 1 and 2 and their wins are accepted.
    // `ReadReelWinSpin` therefore does not check the rows of a line; that is left to
    // `ExpectLinesOnGrid`.
    const GridShape shape{.rows = 1, .reels = 3, .symbols = 4};
    for (const Case& test : cases) {
        const Json message = *Json::Parse(
            fmt::format(R"({{"matrix": [[1, 2, 3]], "player": {{"balance": 10}}, "payload": {}}})", test.payload));
        if (!test.lines) {
            EXPECT_THROW(ReadReelWinSpin(message, shape, lines), RoundFailure) << test.payload;
            continue;
        }
        const SpinResult read = ReadReelWinSpin(message, shape, lines);
        std::vector<int> won;
        for (const Win& win : read.wins) won.push_back(win.line);
        EXPECT_EQ(won, *test.lines) << test.payload;
        EXPECT_EQ(read.matrix, (SymbolGrid{{1, 2, 3}})) << test.payload;
    }
}

TEST(ReadSpinTest, APayloadOrABalanceLeftOutFailsTheRoundOrTakesItsDefault) {
    struct Case {
        const char* members;
        /// Read where they must be there, and where they may be left out: the amount, and whether it told a balance.
        std::optional<std::pair<double, bool>> required, defaulted;
    };
    // Under `Defaulted`, a null payload counts as left out and wins 0, but a payload of 7 is
    // present with the wrong type and fails under both rules. A player without a balance reads
    // like no player at all: the spin is used and `hasBalance` is off.
    const std::vector<Case> cases{
        {R"("player": {"balance": 10}, "payload": {"winAmount": 2.5})", {{2.5, true}}, {{2.5, true}}},
        {R"("payload": {"winAmount": 2.5})", std::nullopt, {{2.5, false}}},
        {R"("player": {}, "payload": {"winAmount": 2.5})", std::nullopt, {{2.5, false}}},
        {R"("player": {"balance": 10})", std::nullopt, {{0, true}}},
        {R"("player": {"balance": 10}, "payload": null)", std::nullopt, {{0, true}}},
        {R"("player": {"balance": 10}, "payload": 7)", std::nullopt, std::nullopt},
    };
    const GridShape shape{.rows = 1, .reels = 3, .symbols = 4};
    for (const Case& test : cases) {
        const Json message = *Json::Parse(fmt::format(R"({{"matrix": [[1, 2, 3]], {}}})", test.members));
        for (const auto& [absent, expected] :
             {std::pair{AbsentMembers::Required, test.required}, std::pair{AbsentMembers::Defaulted, test.defaulted}}) {
            if (!expected) {
                EXPECT_THROW(ReadSpin(message, shape, {}, absent), RoundFailure) << test.members;
                continue;
            }
            const SpinResult read = ReadSpin(message, shape, {}, absent);
            EXPECT_EQ(std::pair(read.winAmount, read.hasBalance), *expected) << test.members;
        }
    }
    // The grid is never left out.
    EXPECT_THROW(
        ReadSpin(*Json::Parse(R"({"player": {"balance": 10}, "payload": {}})"), shape, {}, AbsentMembers::Defaulted),
        RoundFailure);
}

// Covers both ways a result names its bonus: by the wheel's stop, where 0 is a real stop and only
// -1 means none, and by a flag, which gives stop 0 when it is on. The amount of 5 beside index -1
// shows that an amount alone triggers nothing.
TEST(BonusStopTest, OnlyAStopOfMinusOneOrAFlagThatIsOffTriggersNoBonus) {
    for (const auto& [index, stop] : std::vector<std::pair<int, std::optional<int>>>{{-1, {}}, {0, 0}, {8, 8}})
        EXPECT_EQ(WheelStopOf({.BonusSpinStopIndex = index, .amount = 5}), stop) << index;

    struct Case {
        const char* message;
        BonusFlag flag;
        /// The stop read, none for no bonus; refused where the flag cannot be read.
        std::optional<int> stop;
        // Needed beside `stop` because an empty stop already means that the message was read and
        // triggers no bonus.
        bool refused = false;
    };
    // The flag's name is matched with its case, hence the two spellings with their own `key`. A
    // missing "bonus" is refused unless `mayBeAbsent` is set, and the number 1 does not pass for
    // true.
    const std::vector<Case> cases{
        {R"({"bonus": {"istriggered": true}})", {}, 0},
        {R"({"bonus": {"istriggered": false}})", {}, std::nullopt},
        {R"({"bonus": {"isTriggered": true}})", {.key = "isTriggered"}, 0},
        {R"({})", {.key = "isTriggered", .mayBeAbsent = true}, std::nullopt},
        {R"({})", {}, std::nullopt, true},
        {R"({"bonus": {"istriggered": 1}})", {}, std::nullopt, true},
    };
    for (const Case& test : cases) {
        const Json message = *Json::Parse(test.message);
        if (test.refused) EXPECT_THROW(ReadTriggeredBonus(message, test.flag), RoundFailure) << test.message;
        else EXPECT_EQ(ReadTriggeredBonus(message, test.flag), test.stop) << test.message;
    }
}

TEST(ReadInitTest, AnInitAfterTheFirstWithoutAPlayerKeepsTheBalanceAndTakesTheRest) {
    struct Case {
        const char* player;
        std::optional<double> kept;
        /// The balance read, or none for a refused init.
        std::optional<double> balance;
    };
    // A balance in the message wins over the kept one: 40 is read although 25 was kept. The kept
    // balance steps in only when "player" is missing altogether. Each fragment brings its own
    // leading comma, so that an empty one still leaves valid JSON.
    const std::vector<Case> cases{
        {R"(, "player": {"balance": 40})", std::nullopt, 40},
        {R"(, "player": {"balance": 40})", 25, 40},
        {"", 25, 25},
        {"", std::nullopt, std::nullopt},
        // A player without a balance is no player left out.
        {R"(, "player": {})", 25, std::nullopt},
    };
    for (const Case& test : cases) {
        const Json message = *Json::Parse(fmt::format(
            R"({{"gameData": {{"lines": [[1, 1, 1]], "bets": [0.5, 1]}}, "uiData": {{"paylines": {{"symbols": [{{"name": "7"}}]}}}}{}}})",
            test.player));
        if (!test.balance) {
            EXPECT_THROW(ReadInit(message, true, test.kept), RoundFailure) << test.player;
            continue;
        }
        const InitData read = ReadInit(message, true, test.kept);
        EXPECT_EQ(read.balance, *test.balance) << test.player;
        EXPECT_EQ(read.gameData.bets, (std::vector<double>{0.5, 1})) << test.player;
        // An assertion that ends the test, since indexing an empty list on the next line would be
        // undefined.
        ASSERT_EQ(read.symbols.size(), 1u);
        EXPECT_EQ(read.symbols[0].name, "7");
    }
}

TEST(ExpectLinesOnGridTest, TakesLinesOfARowOnEachReelAndRefusesOthers) {
    const GridShape shape{.rows = 3, .reels = 5};
    EXPECT_NO_THROW(ExpectLinesOnGrid({}, shape));
    EXPECT_NO_THROW(ExpectLinesOnGrid({{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}}, shape));
    // On three rows and five reels these are, in turn, a line too short, an empty one, one too
    // long, one with row 3 below the grid and one with row -1 above it. An empty list of lines is
    // fine, an empty line is not.
    for (const PayLine& line : std::vector<PayLine>{
             {1, 1},
             {},
             {1, 1, 1, 1, 1, 1},
             {0, 1, 3, 1, 0},
             {0, -1, 2, 1, 0},
         })
        EXPECT_THROW(ExpectLinesOnGrid({{1, 1, 1, 1, 1}, line}, shape), RoundFailure) << line.size();
}

using Pairs = std::vector<std::pair<int, int>>;

// `Cell` has no equality operator, so cells are compared as pairs, row first.
Pairs AsPairs(const std::vector<Cell>& cells) {
    Pairs pairs;
    for (const Cell cell : cells) pairs.emplace_back(cell.row, cell.reel);
    return pairs;
}

// The first win carries both "amount" and "payout"; reading 2.5 and not 9 proves that only the key
// asked for counts. The second shows that a win may have no cells and no pay, which reads as 0,
// and that a member the reader does not know is ignored. A default `Json` stands for an absent
// list.
TEST(WaysWinsTest, EachCombinationKeepsItsCellsInOrderAndThePayUnderItsKey) {
    const Json list = *Json::Parse(R"([{"positions": [[0, 0], [2, 1], [1, 4]], "amount": 2.5, "payout": 9},
                                       {"positions": [], "symbolId": 3}])");
    const std::vector<WaysWin> wins = ReadWaysWins(list, {.rows = 3, .reels = 5}, "amount");
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(AsPairs(wins[0].cells), (Pairs{{0, 0}, {2, 1}, {1, 4}}));
    EXPECT_EQ(wins[0].payout, 2.5);
    EXPECT_TRUE(wins[1].cells.empty());
    EXPECT_EQ(wins[1].payout, 0);
    EXPECT_TRUE(ReadWaysWins(Json(), {}).empty());
}

// Rows end at 2 and reels at 4, so [3, 0] and [0, 5] each miss the grid by one. The others are
// wrong in form: an object for a list, a position that is not exactly two numbers, missing
// positions, or a pay that is a text.
TEST(WaysWinsTest, AListThatCannotBeShownOnTheGridIsRefused) {
    for (const std::string_view text : {
             R"({"positions": [[0, 0]]})",
             R"([{"positions": [[3, 0]]}])",
             R"([{"positions": [[0, 5]]}])",
             R"([{"positions": [[-1, 0]]}])",
             R"([{"positions": [[0]]}])",
             R"([{"positions": [[0, 1, 2]]}])",
             R"([{"positions": [["top", 1]]}])",
             R"([{"positions": {"0": [0, 1]}}])",
             R"([{}])",
             R"([{"positions": [[0, 1]], "payout": "five"}])",
         })
        EXPECT_THROW(ReadWaysWins(*Json::Parse(text), {.rows = 3, .reels = 5}), RoundFailure) << text;
}

} // namespace
} // namespace Kit::LineSlot
