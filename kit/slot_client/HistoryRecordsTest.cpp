/*
 * Checks the reading of grids, pay lines, inits and results on small literal inputs, comparing
 * logged messages as well as values. LoggedLines replaces the log's sink for as long as it is in
 * scope, so each use has to be constructed before the call whose messages it collects. Every
 * expected grid has three reels of two rows.
 */
#include "kit/slot_client/HistoryRecords.h"

namespace Kit::Slot::History {
namespace {

/// What is logged while it lives.
struct LoggedLines {
    LoggedLines() {
        // The sink holds `this`, so the object has to stay where it was built until its destructor
        // replaces the sink.
        Log::SetSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LoggedLines() { Log::SetSink({}); }
    std::vector<std::string> lines;
};

TEST(HistoryRecords, TheGridIsReadReelByReelAndEveryGapIsZero) {
    struct Case {
        const char* what;
        ServerMatrix rows;
        CellReader read;
        Matrix grid;
        std::vector<std::string> logged;
    };
    const CellReader tokens = [](const std::string& text) { return text == "W" ? std::optional(11) : ParseInt(text); };
    // Messages are expected in the order of reading, which goes down a reel before moving to the
    // next: "W" on reel 1, row 0 is reported before "5a" on reel 1, row 1.
    const std::vector<Case> cases{
        {"rows become reels", {{"1", "2", "3"}, {"4", "5", "6"}}, {}, {{1, 4}, {2, 5}, {3, 6}}, {}},
        {"a row past the last reel is read no further",
         {{"1", "2", "3", "9"}, {"4", "5", "6", "x"}},
         {},
         {{1, 4}, {2, 5}, {3, 6}},
         {}},
        {"a short row",
         {{"1", "2", "3"}, {"4"}},
         {},
         {{1, 4}, {2, 0}, {3, 0}},
         {"Invalid server data at row 1, col 1", "Invalid server data at row 1, col 2"}},
        {"a text that is no id",
         {{"1", "W", "3"}, {"4", "5a", "6"}},
         {},
         {{1, 4}, {0, 0}, {3, 6}},
         {"Failed to parse symbol: W", "Failed to parse symbol: 5a"}},
        {"a reader of the game's own",
         {{"1", "W", "3"}, {"4", "5a", "6"}},
         tokens,
         {{1, 4}, {11, 0}, {3, 6}},
         {"Failed to parse symbol: 5a"}},
    };
    for (const Case& test : cases) {
        // A new collector for each case keeps one case's messages out of the next.
        LoggedLines log;
        EXPECT_EQ(ReadGrid(test.rows, 3, 2, test.read), test.grid) << test.what;
        EXPECT_EQ(log.lines, test.logged) << test.what;
    }
    EXPECT_EQ(ZeroGrid(3, 2), (Matrix{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(RowCountOf(std::nullopt), "");
    EXPECT_EQ(RowCountOf(ServerMatrix(3)), "3");
}

TEST(HistoryRecords, ALineGivesItsCellsOnTheReelsNamedOrFromTheLeft) {
    GameConfig config;
    config.reelCount = 5;
    config.paylines = {{0, 0, 0, 0, 0}, {1, 0, 2, 1, 1}};
    EXPECT_EQ(LineCells(config, 1, {0, 1, 2}), (std::vector<int>{5, 1, 12}));
    // The order asked for is kept: reel 4 gives 1 × 5 + 4 = 9 and reel 0 gives 5, while -1 and 9
    // are skipped.
    EXPECT_EQ(LineCells(config, 1, {4, -1, 9, 0}), (std::vector<int>{9, 5}));
    EXPECT_EQ(LineCells(config, 2, {0}), std::vector<int>{});
    EXPECT_EQ(LineCells(config, -1, {0}), std::vector<int>{});

    LoggedLines log;
    EXPECT_EQ(CellsFromPayline(config, 1, 3), (std::vector<int>{5, 1, 12}));
    EXPECT_EQ(CellsFromPayline(config, 0, 99), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(CellsFromPayline(config, 7, 3), std::vector<int>{});
    EXPECT_EQ(CellsFromPayline(config, 1, 0), std::vector<int>{});
    // Each fallback warns once, even when the line is unknown or the match count is 0.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2],
              "[ConvertWinningLines] No positions from server for lineIndex 7, falling back to payline table");
}

TEST(HistoryRecords, TheInitAndTheResultLeaveOutWhatTheServerLeftOut) {
    const auto init =
        *ParseRecord<InitData<Json, Json>>(R"({"gameData": {"bets": [1, 2]}, "player": {"balance": 12.5}})");
    ASSERT_TRUE(init.gameData);
    EXPECT_FALSE(init.gameData->lines);
    EXPECT_EQ(init.gameData->totalLines, 0);
    EXPECT_FALSE(init.uiData);
    EXPECT_EQ(ToGameInit(init, {}).balance, 12.5);

    const auto response = *ParseRecord<GridSpinResponse<Json>>(R"({"matrix": [["1"]], "player": {"balance": null}})");
    EXPECT_EQ(response.matrix, (ServerMatrix{{"1"}}));
    EXPECT_FALSE(response.payload);
    // A null balance reads as a missing one, so the win is added to the balance shown: 100 + 3.
    EXPECT_EQ(BalanceAfter(response.player, 100, 3), 103);
    EXPECT_EQ(BalanceAfter(ServerPlayer{.balance = 7}, 100, 3), 7);
}

} // namespace
} // namespace Kit::Slot::History
