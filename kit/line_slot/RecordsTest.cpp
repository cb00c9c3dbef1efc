#include "kit/line_slot/Records.h"

#include <gtest/gtest.h>

namespace Kit::LineSlot {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs AsPairs(const std::vector<Cell>& cells) {
    Pairs pairs;
    for (const Cell cell : cells) pairs.emplace_back(cell.row, cell.reel);
    return pairs;
}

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
