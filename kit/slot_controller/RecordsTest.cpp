/*
 * Checks CellsOnLine for order, repeated reels, reels outside the line and an empty line.
 */
#include "kit/slot_controller/Records.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Controller {
namespace {

// Cell declares no equality, so the cells are compared as pairs.
std::vector<std::pair<int, int>> Pairs(const std::vector<Cell>& cells) {
    std::vector<std::pair<int, int>> pairs;
    for (const Cell cell : cells) pairs.emplace_back(cell.row, cell.col);
    return pairs;
}

TEST(RecordsTest, ALineWinsCellsTakeTheLinesRowOnEachReelNamedInOrderAndLeaveOutReelsBeyondIt) {
    const std::vector<int> line{2, 1, 0, 1, 2};
    EXPECT_EQ(Pairs(CellsOnLine(line, {0, 1, 2})), (std::vector<std::pair<int, int>>{{2, 0}, {1, 1}, {0, 2}}));
    // Reel 3 is named twice and yields its cell twice: repeats are not merged.
    EXPECT_EQ(Pairs(CellsOnLine(line, {4, 3, 3})), (std::vector<std::pair<int, int>>{{2, 4}, {1, 3}, {1, 3}}));
    EXPECT_EQ(Pairs(CellsOnLine(line, {-1, 1, 5})), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(CellsOnLine({}, {0}).empty());
}

} // namespace
} // namespace Kit::Controller
