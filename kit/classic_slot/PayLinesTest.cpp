/*
 * Builds two pay lines and two amounts in an empty scene and checks which nodes are active after
 * Show and Hide, once with the default labels and once with amounts built by a callback. Build
 * fixes the line count and the row names, so a test passes only the options it is about, and the
 * nodes are looked up by path under the area.
 */
#include "kit/classic_slot/PayLines.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Classic {
namespace {

struct PayLinesTest : SceneTest {
    /// No bundle is loaded, so the default amounts' glyph sheet is missing.
    ~PayLinesTest() override {
        // Missing glyphs are expected here, but a fault that does not mention the sheet fails the
        // test.
        for (const std::string& fault : TakeFaults()) EXPECT_NE(fault.find("digits"), std::string::npos) << fault;
    }

    PayLines Build(PayLineOptions options) {
        options.lineCount = 2;
        options.amountNames = {"AmountTop", "AmountMid"};
        // Cells lie 100 apart across and 80 apart downwards, so column 2 of row 0 is at (200, 0),
        // where the first test expects the top label.
        return PayLines(area, std::move(options), [](int column, int row) { return Vec2(column * 100, -row * 80); });
    }
    Node& At(const char* path) { return *area.Find(path); }

    Node& area = root.AddChild("Area", {.size = {500, 240}});
};

TEST_F(PayLinesTest, ALineShowsAloneWithItsAmountOnTheLabelOfItsRow) {
    PayLines lines = Build({});
    lines.Lay({{0, 0, 0}, {1, 1, 1}}, 3, 2);
    lines.Show(1, 0, "2.50");
    EXPECT_TRUE(At("Lines/Line1").IsActiveSelf());
    EXPECT_FALSE(At("Lines/Line0").IsActiveSelf());
    EXPECT_TRUE(At("AmountTop").IsActiveSelf());
    EXPECT_FALSE(At("AmountMid").IsActiveSelf());
    EXPECT_EQ(At("AmountTop").Position(), Vec2(200, 0));
    // A row without a label shows the line alone.
    lines.Show(0, 5, "1.00");
    EXPECT_TRUE(At("Lines/Line0").IsActiveSelf());
    EXPECT_FALSE(At("AmountTop").IsActiveSelf());
}

TEST_F(PayLinesTest, AnAmountOfTheGamesOwnShowsAndHidesWhatItBuiltAndWritesItsLabel) {
    std::vector<int> builtRows;
    PayLines lines = Build({.buildAmount = [&](Node& parent, const std::string& name, int row) -> LineAmount {
        builtRows.push_back(row);
        Node& plate = parent.AddChild(name, {.at = {0, float(row) * -50}});
        return {plate, Text(plate, "Amount", {.text = "0.00"})};
    }});
    // The builder runs in the constructor, once for each name and in row order, before anything is
    // shown.
    EXPECT_EQ(builtRows, (std::vector<int>{0, 1}));
    EXPECT_FALSE(At("AmountMid").IsActiveSelf());
    lines.Show(0, 1, "6.25");
    EXPECT_TRUE(At("AmountMid").IsActiveSelf());
    EXPECT_EQ(At("AmountMid/Amount").Require<Label>().GetText(), "6.25");
    // Only the plate is switched; the label's own node stays active throughout and is seen or
    // hidden with its parent.
    EXPECT_TRUE(At("AmountMid/Amount").IsActiveSelf());
    lines.Hide();
    EXPECT_FALSE(At("AmountMid").IsActiveSelf());
    EXPECT_FALSE(At("Lines/Line0").IsActiveSelf());
}

} // namespace
} // namespace Kit::Classic
