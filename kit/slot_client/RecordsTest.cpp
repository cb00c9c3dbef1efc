/*
 * Checks the conversions of server records on small literal inputs: grids under each `BadCells`,
 * positions, cell keys, free-game counts and card texts. The last test reads whole init messages
 * through `InitData`, with a minimal feature record and symbol record in place of a game's own.
 * One test redirects the log to collect its error lines, and puts the sink back before it compares
 * them.
 */
#include "kit/slot_client/Records.h"
#include "kit/session/Answer.h"

namespace Kit::Slot {
namespace {

TEST(SlotRecords, RowsBecomeReelsAndAGridWithoutASymbolInEveryCellFailsTheRound) {
    EXPECT_EQ(ConvertReelsToMatrix({{"1", "2", "3"}, {"4", "5", "6"}}), (Matrix{{1, 4}, {2, 5}, {3, 6}}));
    // One grid for each way to lack a symbol: no rows, a text that is no number, and a short row.
    for (const ServerMatrix& rows :
         {ServerMatrix{}, ServerMatrix{{"1", "2", "3"}, {"4", "x", "6"}}, ServerMatrix{{"1", "2", "3"}, {"4", "5"}}})
        for (const BadCells bad : {BadCells::Fail, BadCells::FailQuietly})
            EXPECT_THROW(ConvertReelsToMatrix(rows, bad), RoundFailure);
}

TEST(SlotRecords, AGameWhoseZeroIsItsBlankLandsABlankForWhatIsUnreadable) {
    // Row 1 has both faults: "x" at column 1 and nothing at column 2, so reels 1 and 2 each get a
    // 0 in their middle.
    EXPECT_EQ(ConvertReelsToMatrix({{"1", "2", "3"}, {"4", "x"}, {"7", "8", "9"}}, BadCells::Blank),
              (Matrix{{1, 4, 7}, {2, 0, 8}, {3, 0, 9}}));
    // With no rows the size comes from the setup alone: two reels of one cell.
    EXPECT_EQ(ConvertReelsToMatrix({}, BadCells::Blank, {.reelCount = 2, .rowCount = 1}), (Matrix{{0}, {0}}));
}

TEST(SlotRecords, AGameThatReadsTheUnreadableAsZeroTellsEachCellAndGoesOn) {
    std::vector<std::string> errors;
    // The sink holds a reference to `errors`, so it must be replaced before this test's locals go.
    Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    EXPECT_EQ(ConvertReelsToMatrix({{"1", "2", "3"}, {"4", "x"}, {"7", "8", "9"}}, BadCells::Zero),
              (Matrix{{1, 4, 7}, {2, 0, 8}, {3, 0, 9}}));
    EXPECT_EQ(ConvertReelsToMatrix({}, BadCells::Zero, {.reelCount = 2, .rowCount = 1}), (Matrix{{0}, {0}}));
    Log::SetSink({});
    // The unreadable cell comes before the missing one because the grid is read column by column,
    // and the empty grid was converted last.
    EXPECT_EQ(errors, (std::vector<std::string>{"Failed to parse symbol: x", "Invalid server data at row 1, col 2",
                                                "Invalid server reels/matrix: sourceReels is null or empty"}));
}

TEST(SlotRecords, PositionsComeInAnyShapeAndNeverSpillIntoAnotherRow) {
    // With 5 reels, [2, 4] becomes 2 * 5 + 4 = 14, while 3, "4" and [5] are already flat. "x",
    // null and [] are dropped. [0, 5] and the huge row are pairs, so they stay as -1.
    const Json cells = *Json::Parse(R"([[2, 4], 3, "4", [5], "x", null, [], [0, 5], [2000000000, 1]])");
    EXPECT_EQ(FlatPositions(cells, 5), (std::vector{14, 3, 4, 5, -1, -1}));
}

TEST(SlotRecords, ACellKeyIsTwoWholeNumbersAndNothingElse) {
    EXPECT_EQ(ReadCellKey(CellKey(2, 14)), (std::pair{2, 14}));
    // A minus sign belongs to a whole number, so the key reader lets it through; whether the cell
    // exists is for `FlatPosition` to decide.
    EXPECT_EQ(ReadCellKey("0_-1"), (std::pair{0, -1}));
    for (const char* key : {"", "2", "2_", "_4", "2_4_1", "a_4", "2_4x", "2,4"})
        EXPECT_EQ(ReadCellKey(key), std::nullopt) << key;
}

TEST(SlotRecords, FreeGamesAreOverWhenAllThatWereAwardedArePlayed) {
    // The flag passed in contradicts the counts here and in the next two checks, which shows that
    // the counts decide. Only the last check, without games, takes the flag.
    EXPECT_EQ(ConvertFreeGames({{.totalAwarded = 12, .played = 5}}, 0, true).spinsRemaining, 7);
    EXPECT_FALSE(ConvertFreeGames({{.totalAwarded = 12, .played = 5}}, 0, true).isRoundOver);
    EXPECT_TRUE(ConvertFreeGames({{.totalAwarded = 12, .played = 12}}, 0, false).isRoundOver);
    EXPECT_TRUE(ConvertFreeGames(std::nullopt, 0, true).isRoundOver);
}

TEST(SlotRecords, ACardHasALineForEachPayoutAtTheBet) {
    // The third payout is 1.23456 * 0.5 = 0.61728, which the format cuts to three decimals; the
    // first two show none.
    const SymbolInfo symbol{.multipliers = {10, 20, 1.23456}};
    EXPECT_EQ(ThreeOfAKindLines(&symbol, 0.5),
              "<color=#FFC700>X3</color>   5\n<color=#FFC700>X3</color>   10\n<color=#FFC700>X3</color>   0.617");
    EXPECT_EQ(ThreeOfAKindLines(nullptr, 1), "");
}

struct TestFeatures {
    int triggerCount = 0;
};
RECORD(TestFeatures, triggerCount)

struct TestSymbol {
    int id = 0;
    std::string name;
};
RECORD(TestSymbol, id, name)

TEST(SlotRecords, AnInitWithoutItsSymbolTableKeepsItAbsentAndAnEmptyOneIsThere) {
    using Init = InitData<TestFeatures, TestSymbol>;
    // The parse result is dereferenced unchecked, so each text given to `read` must be valid JSON.
    const auto read = [](std::string_view text) { return ReadMessage<Init>(*Json::Parse(text)); };
    const Init full = read(R"({"gameData": {"bets": [1, 2], "totalLines": 20}, "features": {"triggerCount": 3},
        "uiData": {"paylines": {"symbols": [{"id": 4, "name": "Bell"}]}}, "player": {"balance": 50},
        "jackpotData": {"values": {"grandJackpot": "900.00"}}})");
    // Asserted rather than expected, since the lines after it dereference the table and take its
    // first symbol.
    ASSERT_TRUE(full.uiData.paylines.symbols);
    ASSERT_EQ(full.uiData.paylines.symbols->size(), 1u);
    EXPECT_EQ(full.uiData.paylines.symbols->front().name, "Bell");
    EXPECT_EQ(full.features.triggerCount, 3);
    EXPECT_EQ(full.gameData.totalLines, 20);
    ASSERT_TRUE(full.player);
    EXPECT_EQ(full.player->balance, 50);
    ASSERT_TRUE(full.jackpotData.values);
    EXPECT_EQ(full.jackpotData.values->grandJackpot, "900.00");

    // The table is absent both when `paylines` lacks it and when the whole `uiData` is missing.
    EXPECT_FALSE(read(R"({"uiData": {"paylines": {}}})").uiData.paylines.symbols);
    EXPECT_FALSE(read("{}").uiData.paylines.symbols);
    EXPECT_FALSE(read("{}").player);
    const Init empty = read(R"({"uiData": {"paylines": {"symbols": []}}})");
    // A table that was sent empty must stay distinct from one that was not sent, so presence and
    // emptiness are checked apart.
    ASSERT_TRUE(empty.uiData.paylines.symbols);
    EXPECT_TRUE(empty.uiData.paylines.symbols->empty());
}

} // namespace
} // namespace Kit::Slot
