/*
 * Checks where the line buttons stand and which of them answer the pointer. The first test is pure
 * arithmetic, a table of layouts with the expected centres of chosen lines; the second builds real
 * buttons in a scene and raises their pointer events by hand. Both use the same reel size, so the
 * distances worked out for the table also hold for the built buttons.
 */
#include "kit/line_slot/LineButtons.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

constexpr Vec2 grid{1000, 600};

struct Placed {
    int line;
    Vec2 at;
};

struct LayoutCase {
    std::string name;
    LineButtonLayout layout;
    std::vector<Placed> expected;
};

// Reels of 1000 by 600 and buttons of 50 by 50 stand 40 from them: one column's centres at 565 either way.
TEST(LineButtonAtTest, ButtonsStandHalfAtEachSideInTheirColumnsReadingFromLeftToRight) {
    // Five buttons split into 3 and 2. Three rows on 600 stand at 200, 0 and -200, and a level
    // right side uses the first two of them; spread out, its two rows stand at 150 and -150. In
    // the two-column case the outer centres are 565 + 50 + 6 = 621, the 6 being the default
    // `columnGap`.
    const std::vector<LayoutCase> cases = {
        {"an odd count keeps the short side level with the left",
         {.count = 5, .size = {50, 50}, .margin = 40},
         {{0, {-565, 200}}, {1, {-565, 0}}, {2, {-565, -200}}, {3, {565, 200}}, {4, {565, 0}}}},
        {"or spreads it over the height",
         {.count = 5, .size = {50, 50}, .margin = 40, .spreadsShortSide = true},
         {{0, {-565, 200}}, {2, {-565, -200}}, {3, {565, 150}}, {4, {565, -150}}}},
        {"two columns: the left side's first numbers stand outermost, the right side's innermost",
         {.count = 8, .columns = 2, .size = {50, 50}, .margin = 40},
         {{0, {-621, 150}},
          {1, {-621, -150}},
          {2, {-565, 150}},
          {3, {-565, -150}},
          {4, {565, 150}},
          {6, {621, 150}},
          {7, {621, -150}}}},
    };
    for (const LayoutCase& test : cases)
        for (const Placed& placed : test.expected) {
            const Vec2 at = LineButtonAt(test.layout, grid, placed.line);
            // The case's name and the line go into the message, because a failure inside the loops
            // would not tell which entry it came from.
            EXPECT_FLOAT_EQ(at.x, placed.at.x) << test.name << ", line " << placed.line;
            EXPECT_FLOAT_EQ(at.y, placed.at.y) << test.name << ", line " << placed.line;
        }
}

struct LineButtonsTest : SceneTest {};

TEST_F(LineButtonsTest, OnlyTheButtonsBelowThePointableOneAnswerThePointer) {
    std::vector<std::pair<int, bool>> pointed;
    const std::vector<Ref<Node>> buttons = BuildLineButtons(
        root, {100, 10}, grid, {.count = 3, .size = {50, 50}, .margin = 40},
        {.name = "Key", .panel = [](int) { return PanelOptions{}; }},
        [&pointed](int line, bool on) { pointed.emplace_back(line, on); }, 2);
    // An assertion rather than an expectation, since the lines below index into the vector.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(&*buttons[1], root.Find("Key2"));
    EXPECT_EQ((*buttons[2])["Number"].Get<Label>()->GetText(), "3");
    // Placed from the centre given, as any panel placed there.
    const Node& placed = Panel(root, "Placed", {.at = {100 - 565, 10 + 150}, .size = {50, 50}});
    EXPECT_EQ(buttons[0]->LocalPosition(), placed.LocalPosition());

    // No logs are passed, so the button past the limit has no pointer component.
    EXPECT_EQ(buttons[2]->Get<PointerEvents>(), nullptr);
    PointerEvents& second = *buttons[1]->Get<PointerEvents>();
    second.onEnter.Raise({});
    second.onExit.Raise({});
    // The callback gets the line counted from 0, although the button reads 2.
    EXPECT_EQ(pointed, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
}

} // namespace
} // namespace Kit::LineSlot
