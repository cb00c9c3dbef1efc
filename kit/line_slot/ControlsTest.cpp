#include "kit/line_slot/Controls.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct PlateReadoutTest : SceneTest {};

// A readout made without a plate fills its width with its number; on a plate, the widest balance keeps the margins
// of a readout made with one, and its caption with it.
TEST_F(PlateReadoutTest, TheWidestNumberStandsClearOfThePlatesRim) {
    Label& number = Readout(root, "Balance", {.size = {290, 108}, .caption = "BALANCE", .text = "100000000.000"});
    PlateReadout(number, Shape{.radius = 20});
    Node& readout = root["Balance"];
    ASSERT_NE(readout.Get<Image>(), nullptr);
    const float inside = readout.Size().x - 32;
    EXPECT_FLOAT_EQ(number.GetNode().Size().x, inside);
    EXPECT_FLOAT_EQ(readout["Caption"].Size().x, inside);
    Frames();
    EXPECT_LE(number.TextBounds().Width(), inside);
    EXPECT_GT(number.TextBounds().Width(), inside * 0.8f) << "the widest balance fills what the margins leave";
}

} // namespace
} // namespace Kit::LineSlot
