/*
 * Pins down the grid converters, mostly through tables of input and expected result. The grids are
 * small enough to work out by hand, and random draws are tested only where a single outcome is
 * possible. The symbol group test also compares the log, line for line.
 */
#include "kit/buffer_reels/BoardGrid.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

// The expected grids read as three reels of two rows, so {1, 4} is the first position of both sent
// rows.
TEST(BoardGrid, RowsBecomeReelsAndBadCellsBecomeZero) {
    const struct {
        std::optional<Slot::ServerMatrix> rows;
        Matrix columns;
    } cases[] = {
        {Slot::ServerMatrix{{"1", "2", "3"}, {"4", "5", "6"}}, {{1, 4}, {2, 5}, {3, 6}}},
        // A text that is no whole number, and a row that is too short.
        {Slot::ServerMatrix{{"1", "x", "3"}, {"4"}}, {{1, 4}, {0, 0}, {3, 0}}},
        // Extra rows and positions are left out.
        {Slot::ServerMatrix{{"1", "2", "3", "9"}, {"4", "5", "6"}, {"7", "7", "7"}}, {{1, 4}, {2, 5}, {3, 6}}},
        {std::nullopt, {{0, 0}, {0, 0}, {0, 0}}},
        {Slot::ServerMatrix{}, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const auto& [rows, columns] : cases) EXPECT_EQ(ConvertMatrixToColumns(rows, 3, 2), columns);
}

// Nothing is left to draw in three ways: there are no ids at all, both ids are left out, or the
// only id is named twice.
TEST(BoardGrid, AStartGridWithNothingLeftToDrawIsZeros) {
    for (const auto& [count, leftOut, alsoLeftOut] : {std::tuple{0, 10, 11}, {2, 0, 1}, {1, 0, 0}})
        EXPECT_EQ(GenerateRandomMatrix({.reelCount = 5, .rowCount = 3}, count, leftOut, alsoLeftOut),
                  GenerateDefaultMatrix(5, 3));
    // Of the ids 0 to 2 only 1 remains, so the random grid has one possible content.
    EXPECT_EQ(GenerateRandomMatrix({.reelCount = 2, .rowCount = 2}, 3, 0, 2), Matrix(2, std::vector<int>(2, 1)));
}

TEST(BoardGrid, FlatIndicesStayInsideTheGrid) {
    // The last cell of the grid: 4 + 2 × 5 = 14.
    EXPECT_EQ(TryGetFlatIndex(2, 4, 5, 3, "cell"), 14);
    EXPECT_EQ(TryGetFlatIndex(0, 0, 5, 3, "cell"), 0);
    EXPECT_EQ(TryGetFlatIndex(1, 2, 5, 3, "cell"), 7);
    // The first row below the grid, the first column past it and a negative row: each breaks one
    // bound alone.
    EXPECT_EQ(TryGetFlatIndex(3, 0, 5, 3, "cell"), std::nullopt);
    EXPECT_EQ(TryGetFlatIndex(0, 5, 5, 3, "cell"), std::nullopt);
    EXPECT_EQ(TryGetFlatIndex(-1, 0, 5, 3, "cell"), std::nullopt);
}

class SymbolGroups : public SceneTest {};

TEST_F(SymbolGroups, AreReadTrimmedInAnyCaseAndAnOtherGroupIsLogged) {
    const struct {
        std::optional<std::string> group;
        bool isWild, isScatter, isLogged;
    } cases[] = {
        {" Wild ", true, false, false}, {"SCATTER", false, true, false}, {"high", false, false, false},
        {"Low", false, false, false},   {"bonus", false, false, true},   {std::nullopt, false, false, true},
    };
    for (const auto& [group, isWild, isScatter, isLogged] : cases) {
        // Cleared for each case, so that lines of the one before don't count.
        logLines.clear();
        const SymbolGroup read = ReadSymbolGroup(group, 4, "Turban");
        EXPECT_EQ(read.isWild, isWild);
        EXPECT_EQ(read.isScatter, isScatter);
        // For a known group the expected log is empty, so a needless message fails the test as
        // well.
        const std::vector<std::string> expected =
            isLogged ? std::vector{fmt::format("[InitDataConverter] Symbol id 4 (name 'Turban') has unrecognised "
                                               "group '{}' — it will be treated as an ordinary symbol.",
                                               group.value_or(""))}
                     : std::vector<std::string>{};
        EXPECT_EQ(logLines, expected) << group.value_or("(none)");
    }
}

} // namespace
} // namespace Kit
