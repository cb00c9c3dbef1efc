/*
 * Feeds both parsers good and faulty texts and compares the values, the shape and the log lines
 * that the fixture gathers.
 */
#include "kit/ack_slot/Grid.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Ack {
namespace {

struct GridTest : SceneTest {};

TEST_F(GridTest, AGridOfTextsKeepsItsShapeAndWarnsOfEachTextThatIsNoNumber) {
    // The blanks in " 2 " must be trimmed, and the empty third row must come back as a row of its
    // own.
    const Controller::Matrix matrix = ConvertStringListsToInt({{"1", " 2 "}, {"x", "-3"}, {}});
    EXPECT_EQ(matrix, (Controller::Matrix{{1, 2}, {0, -3}, {}}));
    EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "Invalid number"); }),
              1);
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const std::string& line) { return Contains(line, "number: x"); }));
}

TEST_F(GridTest, APairIsTwoIntegersAndNothingElse) {
    EXPECT_EQ(ParsePair("2,1"), (std::pair{2, 1}));
    for (const std::string_view bad : {"2", "2,1,0", "a,1", ""}) EXPECT_FALSE(ParsePair(bad)) << bad;
}

} // namespace
} // namespace Kit::Ack
