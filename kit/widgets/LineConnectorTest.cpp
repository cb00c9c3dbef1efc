#include "kit/widgets/LineConnector.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using UILineConnectorTest = SceneTest;

/// The names of the connector's children in drawing order.
std::vector<std::string> Order(const Node& node) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : node.Children()) names.push_back(child->Name());
    return names;
}

TEST_F(UILineConnectorTest, DotsSitOnThePointsOverEverySegmentAsTheLineChanges) {
    UILineConnector& line = root.AddChild("Line").Add<UILineConnector>();
    line.lineColor = Rgb(0x123456);
    line.dots = LineDots{.diameter = 20, .border = Rgb(0xff0000), .borderWidth = 3};
    line.points = {{0, 0}, {100, 0}};
    line.RebuildLine();
    // A longer line makes its new segments after the dots that it had: they still come under every dot.
    line.points = {{0, 0}, {100, 50}, {200, 0}, {300, 50}};
    line.RebuildLine();
    EXPECT_EQ(Order(line.GetNode()),
              (std::vector<std::string>{"Segment_0", "Segment_1", "Segment_2", "Dot0", "Dot1", "Dot2", "Dot3"}));
    for (int index = 0; index < 4; ++index) {
        const Node& dot = *line.GetNode().Find(fmt::format("Dot{}", index));
        EXPECT_EQ(dot.Position(), line.points[std::size_t(index)]) << index;
        EXPECT_EQ(dot.Size(), Vec2(20));
    }
    // Without a fill of its own a dot takes the line's colour.
    const Shape& shape = *line.GetNode().Find("Dot0")->Get<Image>()->shape;
    EXPECT_EQ(shape.fill, Gradient(Rgb(0x123456)));
    EXPECT_EQ(shape.borderWidth, 3);

    line.points = {{0, 0}};
    line.RebuildLine();
    EXPECT_EQ(Order(line.GetNode()), std::vector<std::string>{"Dot0"});
    line.dots.reset();
    line.RebuildLine();
    EXPECT_EQ(line.GetNode().ChildCount(), 0);
}

TEST_F(UILineConnectorTest, RoundEndsReachHalfTheThicknessPastTheOuterPointsAndSquareOnesStopThere) {
    for (const bool round : {false, true}) {
        UILineConnector& line = root.AddChild(round ? "Round" : "Square").Add<UILineConnector>();
        line.thickness = 16;
        line.roundEdges = round;
        line.points = {{0, 0}, {100, 0}};
        line.RebuildLine();
        const Node& segment = *line.GetNode().Find("Segment_0");
        EXPECT_EQ(segment.Size(), Vec2(round ? 116 : 100, 16)) << round;
        EXPECT_EQ(segment.Position(), Vec2(50, 0)) << round;
    }
}

using LineConnectorTest = SceneTest;

TEST_F(LineConnectorTest, FollowsItsAnchorsEachFrameReachingPastEveryPoint) {
    Node& board = root.AddChild("Board");
    Node& first = board.AddChild("First", {.at = {0, 0}});
    Node& second = board.AddChild("Second", {.at = {100, 0}});
    LineConnector& line = board.AddChild("Line").Add<LineConnector>();
    line.thickness = 20;
    line.customPoints = {first, second};
    Frames();
    const Node& segment = *line.GetNode().Find("Segment_0");
    // The ends reach a little past the anchors too, not half the thickness as round ends would.
    EXPECT_NEAR(segment.Size().x, 106, 0.01);
    EXPECT_NEAR(segment.Position().x, 50, 0.01);
    second.SetPosition({0, 100});
    Frames();
    EXPECT_NEAR(segment.Position().y, 50, 0.01);
    EXPECT_NEAR(segment.Rotation(), 90, 0.01);
    line.SetColor(Rgb(0x00ff00));
    EXPECT_EQ(segment.Get<Image>()->shape->fill, Gradient(Rgb(0x00ff00)));
}

} // namespace
} // namespace Kit
