/*
 * Builds small trees of nodes under a root, runs frames or a rebuild, and compares sizes and
 * corners with figures worked out by hand. Frames exercises the pass over active layouts, while
 * RebuildLayout also covers inactive nodes and forgotten places. Corners are measured from the
 * parent's top left, so expected values read rightward and downward.
 */
#include "engine/testing/SceneTest.h"

using namespace Engine;

namespace {

using LayoutTest = SceneTest;

Node& Box(Node& parent, Vec2 size, Anchor anchor = {}) {
    return Group(parent, "Box", {.anchor = anchor, .size = size});
}

/// From the parent's top left corner to the node's, rightward and downward.
Vec2 Corner(const Node& node) {
    const Rect outer = node.Parent()->WorldBounds();
    const Rect inner = node.WorldBounds();
    return glm::round(Vec2(inner.min.x - outer.min.x, outer.max.y - inner.max.y));
}

TEST_F(LayoutTest, NestedLinesSettleInOneFrameAndFollowChanges) {
    Node& column = Column(root, "Column", {.spacing = 10, .padding = 5, .align = Anchor::TopLeft});
    Node& row = Row(column, "Row", {.spacing = 20});
    Node& first = Box(row, {100, 40}, Anchor::BottomRight);
    Node& second = Box(row, {50, 60});
    Node& below = Box(column, {0, 30}, Anchor::Across);
    Frames();
    // The row is 100 + 20 + 50 = 170 wide and 60 high. The padding makes the column 180 wide, and
    // its height is 5 + 60 + 10 + 30 + 5 = 110.
    EXPECT_EQ(column.Size(), Vec2(180, 110));
    // The lower child is centred across the row, (60 - 40) / 2 = 10 down, whatever its own anchor
    // says.
    EXPECT_EQ(Corner(first), Vec2(0, 10));
    EXPECT_EQ(Corner(second), Vec2(120, 0));
    EXPECT_EQ(Corner(below), Vec2(5, 75));
    EXPECT_EQ(below.Size(), Vec2(170, 30));

    first.SetActive(false);
    second.SetHeight(20);
    Frames();
    // With the first child inactive, neither its width nor the spacing beside it counts: 50 + 10
    // wide, and 5 + 20 + 10 + 30 + 5 high.
    EXPECT_EQ(column.Size(), Vec2(60, 70));
    EXPECT_EQ(Corner(second), Vec2(0, 0));

    row.Destroy();
    Frames(2);
    EXPECT_EQ(Corner(below), Vec2(5, 5));
}

TEST_F(LayoutTest, RoomIsSharedByWeightAndTakenDownToTheMinimum) {
    Node& row = Row(root, "Row", {.size = {700, 50}, .spacing = 0});
    Node& light = Box(row, {});
    Node& heavy = Box(row, {});
    light.Add<LayoutElement>(LayoutSize{50, 100, 1});
    heavy.Add<LayoutElement>(LayoutSize{50, 200, 3});
    // Its size would upset all the widths below if it were counted.
    Box(row, {999, 999}).Add<LayoutElement>().ignoreLayout = true;
    // At 700 the 400 left over the preferred 300 is split 1 to 3. At 200 both are halfway between
    // minimum and preferred size. At 10 they stop at their minimum and overflow.
    for (const Vec3 widths : {Vec3(700, 200, 500), Vec3(200, 75, 125), Vec3(10, 50, 50)}) {
        row.SetWidth(widths.x);
        RebuildLayout(row);
        EXPECT_EQ(Vec3(widths.x, light.Size().x, heavy.Size().x), widths);
    }
}

TEST_F(LayoutTest, AChildMovedByHandStaysUntilARebuild) {
    Node& row = Row(root, "Row");
    Node& child = Box(row, {100, 100});
    Frames();
    child.SetY(30);
    // Changes the tree, so the layouts gather again. The remembered places must survive that, or
    // the child would be put back.
    root.AddChild("Elsewhere");
    Frames();
    EXPECT_EQ(child.Position().y, 30);
    RebuildLayout(row);
    EXPECT_EQ(child.Position().y, 0);
}

TEST_F(LayoutTest, GridsWrapAlsoWhileInactive) {
    Node& grid = Grid(root, "Grid", {.size = {340, 0}, .cell = {100, 50}, .spacing = {20, 10}});
    grid.SetActive(false);
    for (int i = 0; i < 7; ++i) Box(grid, {});
    RebuildLayout(grid);
    // Three columns fit into 340, so 7 cells make three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(grid.Size().y, 170);
    EXPECT_EQ(Corner(grid.Child(4)), Vec2(120, 60));

    grid.Require<GridLayout>().rows = 2;
    grid.SetWidth(460);
    RebuildLayout(grid);
    // Two rows are filled column by column, which puts child 5 in the third column and the second
    // row.
    EXPECT_EQ(Corner(grid.Child(5)), Vec2(240, 60));
}

TEST_F(LayoutTest, AGridCentresAShortLastLineUnderItsFullOnes) {
    Node& grid = Grid(root, "Grid", {.cell = {100, 50}, .spacing = {20, 10}, .columns = 3, .centresLastLine = true});
    for (int i = 0; i < 5; ++i) Box(grid, {});
    Frames();
    EXPECT_EQ(Corner(grid.Child(2)), Vec2(240, 0));
    // Two of three cells leave one missing, so the last line moves in by half a step of 120.
    EXPECT_EQ(Corner(grid.Child(3)), Vec2(60, 60));
    EXPECT_EQ(Corner(grid.Child(4)), Vec2(180, 60));

    // A full last line, and a first line that is the only one, stay where they are.
    Box(grid, {});
    RebuildLayout(grid);
    EXPECT_EQ(Corner(grid.Child(3)), Vec2(0, 60));
    Node& single =
        Grid(root, "Single", {.cell = {100, 50}, .spacing = {20, 10}, .columns = 3, .centresLastLine = true});
    Box(single, {});
    Box(single, {});
    Frames();
    // Two cells make a line of two, which counts as full, so the second stands one plain step from
    // the first.
    EXPECT_EQ(Corner(single.Child(1)), Vec2(120, 0));
}

TEST_F(LayoutTest, WrappedTextPushesItsNeighbourDownInTheSameFrame) {
    Node& column = Column(root, "Column", {.size = {200, 0}, .spacing = 0});
    Label& text = Text(column, "Text", {.anchor = Anchor::Across, .text = "One", .wrap = true});
    Node& below = Box(column, {10, 10});
    Frames();
    const float oneLine = Corner(below).y;
    text.SetText("One two three four five six seven");
    Frames();
    // The text wraps at the width settled in this frame before its height is asked for, so one
    // frame is enough.
    EXPECT_GT(Corner(below).y, 2.5f * oneLine);
    // The node grew to hold the text, and the font was not shrunk to fit.
    EXPECT_EQ(text.FittedFontSize(), text.FontSize());
}

TEST_F(LayoutTest, AspectFitterFitsOrCovers) {
    Node& picture = Box(Box(root, {400, 100}), {});
    AspectFitter& fitter = picture.Add<AspectFitter>(2.0f);
    Frames();
    // With a ratio of 2, the parent's height of 100 is the tighter limit and gives a width of 200.
    // To cover the parent, its width of 400 decides and gives a height of 200.
    EXPECT_EQ(picture.Size(), Vec2(200, 100));
    fitter.mode = AspectFitter::Mode::CoverParent;
    Frames();
    EXPECT_EQ(picture.Size(), Vec2(400, 200));
}

TEST_F(LayoutTest, CanvasesCoverTheWindowAtOnce) {
    Node& canvas = ScreenCanvas(root, "Canvas", {.reference = {1000, 1000}});
    Node& inner = ScreenCanvas(canvas, "Inner", {.reference = {500, 500}});
    Screen::SetSize(4000, 1000);
    // No frame is run in this test, so the sizes must follow the window and the match directly.
    EXPECT_EQ(canvas.Size(), Vec2(4000, 1000));
    canvas.Require<CanvasScaler>().SetMatch(0.5f);
    // The window is 4 times the reference in width and 1 time in height. A match of one half gives
    // a scale of 2, their geometric mean, and so half the window's size.
    EXPECT_EQ(canvas.Size(), Vec2(2000, 500));
    for (const Node* node : {&canvas, &inner}) EXPECT_EQ(node->WorldBounds(), (Rect{{0, 0}, {4000, 1000}}));
}

} // namespace
