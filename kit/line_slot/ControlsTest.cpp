#include "kit/line_slot/Controls.h"

#include "engine/testing/SceneTest.h"
#include "engine/ui/BuildBasics.h"

namespace Kit::LineSlot {
namespace {

class GrowthWithinParentTest : public SceneTest {
protected:
    /// A plate of 300 by 100 with the win's text on it, 240 wide unless said.
    Label& WinText(std::string text, float x = 0, float width = 240) {
        Node& plate = Panel(root, "Win", {.size = {300, 100}});
        return Text(plate, "Value", {.at = {x, 0}, .size = {width, 80}, .text = std::move(text), .fontSize = 60});
    }
    /// How far the drawn text reaches beyond the plate's box at a scale, on its worse side.
    static float Overhang(Label& text, float scale) {
        text.GetNode().SetScale(scale);
        const Rect drawn = text.TextBounds();
        const Node& node = text.GetNode();
        const Rect plate = node.Parent()->WorldBounds();
        return std::max(plate.min.x - node.ToWorld(drawn.min).x, node.ToWorld(drawn.max).x - plate.max.x);
    }
};

TEST_F(GrowthWithinParentTest, AShortFigureSwellsInFullAndALongOneOnlyAsFarAsItsPlate) {
    Frames();
    struct Case {
        std::string text;
        float x;
        bool full;
    };
    for (const Case& test : std::vector<Case>{{"5.000", 0, true},
                                              {"250000.500", 0, false},
                                              {"100000000.000", 0, false},
                                              {"12.500", 20, false},
                                              {"", 0, true}}) {
        SCOPED_TRACE(test.text);
        Label& text = WinText(test.text, test.x);
        Frames();
        const float grown = GrowthWithinParent(text, 1.5f);
        if (test.full) EXPECT_FLOAT_EQ(grown, 1.5f);
        else EXPECT_LT(grown, 1.5f);
        EXPECT_GE(grown, 1.0f);
        // 6 units in from the nearer side, or the full swell with room to spare.
        if (!test.text.empty()) EXPECT_LE(Overhang(text, grown), test.full ? -6.0f : -5.9f);
        root.Find("Win")->Destroy();
        Frames();
    }
}

TEST_F(GrowthWithinParentTest, ATextThatItsPlateBarelyHoldsKeepsItsSize) {
    Label& text = WinText("123456789012345.000", 0, 288);
    Frames();
    EXPECT_FLOAT_EQ(GrowthWithinParent(text, 1.5f), 1.0f);
    // Already swollen: the room is the same, measured from the size at rest.
    text.GetNode().SetScale(1.3f);
    EXPECT_FLOAT_EQ(GrowthWithinParent(text, 1.5f), 1.0f);
}

} // namespace
} // namespace Kit::LineSlot
