/*
 * Checks hit testing and visibility on small scenes built under one stage that is turned by -90
 * degrees. Points and offsets are given in the stage's space and carried to the world by `At`, so
 * the tests also cover a projection that is not upright. Boxes are centred on their nodes, which
 * the numbers below rely on.
 */
#include "engine/render/Visibility.h"

#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

class Hits : public SceneTest {
protected:
    Hits() { stage.SetRotation(-90); }

    // The image is clear on purpose: a hit depends on `raycastTarget` and the shape, not on the
    // graphic's colour.
    static Node& AddTarget(Node& parent, std::string name, Vec2 at = {}) {
        Node& node = parent.AddChild(std::move(name), {.at = at, .size = {100, 100}});
        node.Add<Image>(Color::Clear).raycastTarget = true;
        return node;
    }
    std::string At(float x, float y) const {
        const Graphic* hit = Visibility::HitTest(stage.ToWorld({x, y}));
        return hit ? hit->GetNode().Name() : "";
    }

    Node& stage = root.AddChild("Stage");
};

TEST_F(Hits, FollowTheDrawingOrder) {
    Node& first = AddTarget(stage, "First");
    Node& second = AddTarget(stage, "Second");
    // Lies on top of both targets but does not take raycasts, so the hit falls through to the one
    // below.
    stage.AddChild("Decoration", {.size = {100, 100}}).Add<Image>();
    EXPECT_EQ(At(0, 0), "Second");

    Canvas& canvas = first.Add<Canvas>(1);
    EXPECT_EQ(At(0, 0), "First");
    canvas.SetSortingOrder(-1);
    EXPECT_EQ(At(0, 0), "Second");
    second.Destroy();
    EXPECT_EQ(At(0, 0), "First");
    // Takes the whole subtree out of the drawing, and `EffectiveAlpha` gives 0 for it, which is
    // why it is not visible either.
    canvas.SetEnabled(false);
    EXPECT_EQ(At(0, 0), "");
    EXPECT_FALSE(Visibility::IsVisible(first));
}

TEST_F(Hits, GroupsApplyUntilOneIgnoresItsParents) {
    CanvasGroup& outer = stage.Add<CanvasGroup>(0.5f);
    Node& button = AddTarget(stage, "Button");
    CanvasGroup& inner = button.Add<CanvasGroup>(0.5f);
    outer.blocksRaycasts = outer.interactable = false;
    EXPECT_EQ(At(0, 0), "");
    EXPECT_EQ(Visibility::EffectiveAlpha(button), 0.25f);
    EXPECT_FALSE(Visibility::IsInteractable(button));

    // Only the outer group's say is dropped. The button's own 0.5 remains, where both together
    // gave 0.25.
    inner.ignoreParentGroups = true;
    EXPECT_EQ(At(0, 0), "Button");
    EXPECT_EQ(Visibility::EffectiveAlpha(button), 0.5f);
    EXPECT_TRUE(Visibility::IsInteractable(button));
}

TEST_F(Hits, StopAtClipsAndMasksUnlessLetOut) {
    Node& view = stage.AddChild("View", {.size = {100, 100}});
    view.Add<RectMask>();
    // The row spans 20 to 120 and the view -50 to 50, so 20 to 50 is left. The turned stage lays
    // this y along the world's x, hence a width of 30.
    Node& row = AddTarget(view, "Row", {0, 70});
    EXPECT_EQ(At(45, 45), "Row");
    EXPECT_EQ(At(0, 60), "");
    EXPECT_NEAR(Visibility::VisibleBounds(row).Width(), 30, 0.01f);

    // The point (45, 45) is about 64 from the middle, outside a circle of radius 50 though inside
    // the view's rectangle.
    view.Add<Image>(Shape{.radius = Shape::round});
    view.Add<Mask>();
    EXPECT_EQ(At(45, 45), "");

    row.SetY(200);
    EXPECT_FALSE(Visibility::IsVisible(row));
    // A canvas with its own sorting lets the row out of the clip and the mask above it.
    row.Add<Canvas>(1);
    EXPECT_EQ(At(0, 200), "Row");
    EXPECT_TRUE(Visibility::IsVisible(row));
}

TEST_F(Hits, ReachPastTheWindowUnlessAClipHoldsThemIn) {
    // The stage is turned, so its y runs along the window's 1280 pixels, 640 either side of the middle.
    EXPECT_FALSE(Visibility::ReachesPastWindow(AddTarget(stage, "Middle", {0, 300})));
    // Ends at 590 + 50 = 640, right on the edge. The next one ends at 650, further out than the
    // slack allows.
    EXPECT_FALSE(Visibility::ReachesPastWindow(AddTarget(stage, "AtTheEdge", {0, 590})));
    EXPECT_TRUE(Visibility::ReachesPastWindow(AddTarget(stage, "Beyond", {0, 600})));

    Node& inside = stage.AddChild("Inside", {.at = {0, 560}, .size = {100, 100}});
    inside.Add<RectMask>();
    // The row would reach 680, but its clip ends at 610, short of the edge.
    EXPECT_FALSE(Visibility::ReachesPastWindow(AddTarget(inside, "Row", {0, 70})));

    Node& across = stage.AddChild("Across", {.at = {0, 600}, .size = {100, 100}});
    across.Add<RectMask>();
    // Here the clip itself runs to 650, so what it leaves still crosses the edge.
    EXPECT_TRUE(Visibility::ReachesPastWindow(AddTarget(across, "Row")));

    Node& catcher = AddTarget(stage, "Catcher", {0, 300});
    // Spans -70 to 670, past 640 on one side only. At 1300 about the middle it spans -650 to 650,
    // past both.
    catcher.SetSize({100, 740});
    EXPECT_TRUE(Visibility::ReachesPastWindow(catcher)) << "it reaches past one edge only";
    catcher.SetY(0);
    catcher.SetSize({100, 1300});
    EXPECT_FALSE(Visibility::ReachesPastWindow(catcher)) << "it is in reach all along";
}

TEST_F(Hits, SeeATiltedCardInPerspective) {
    Node& card = AddTarget(stage, "Card");
    card.Add<Perspective>(200);
    // Tilt alone would halve the half-width of 50 to 25 and keep the half-height at 50. A hit at
    // (28, 55) needs the near side enlarged, a miss at (-18, 46) the far side shrunk.
    card.SetTilt({0, 60});
    EXPECT_EQ(At(28, 55), "Card") << "the near edge is taller";
    EXPECT_EQ(At(-18, 46), "") << "the far edge is shorter";
}

} // namespace
} // namespace Engine
