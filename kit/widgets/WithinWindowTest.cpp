#include "kit/widgets/WithinWindow.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct RaysTest : SceneTest {
    /// The rays' side once they have been laid out, in their own units.
    float SideOf(Node& parent, Vec2 at, float size) {
        CelebrationRays(parent, {.at = at, .size = size});
        Frames();
        TakeFaults(); // The picture itself is not in a test's bundle.
        const Vec2 laid = parent["Rays"].Size();
        EXPECT_EQ(laid.x, laid.y);
        return laid.x;
    }
};

TEST_F(RaysTest, RaysEndBeforeTheNearestEdgeOfTheWindow) {
    struct Case {
        Vec2 at;
        float size;
        float scale;
        float side;
    };
    // The screen is 1280 by 720; the popup stands at its middle, under a stage of that scale.
    for (const Case& each : {
             Case{{0, 80}, 1300, 1, 476},    // cut at the top: 360 less 80, both ways, and a margin
             Case{{0, 0}, 400, 1, 400},      // room enough: its own size
             Case{{500, 0}, 1300, 1, 238},   // nearer a side than the top
             Case{{0, 80}, 1300, 0.5f, 1088} // at half scale: 320 from the top, in units of half a pixel
         }) {
        Node& stage = root.AddChild("Stage");
        stage.SetScale(each.scale);
        Node& popup = stage.AddChild("Popup");
        EXPECT_FLOAT_EQ(SideOf(popup, each.at, each.size), each.side) << each.at.x << "," << each.at.y;
        stage.Destroy();
        Frames();
    }
}

TEST_F(RaysTest, RaysFollowTheWindowAndKeepTheirTweenedScale) {
    Node& popup = root.AddChild("Popup");
    EXPECT_FLOAT_EQ(SideOf(popup, {0, 80}, 1300), 476);
    Node& rays = popup["Rays"];
    rays.SetScale(0.3f);
    root.SetSize({1280, 1280});
    Frames();
    EXPECT_FLOAT_EQ(rays.Size().x, 952);
    EXPECT_FLOAT_EQ(rays.Scale().x, 0.3f);
}

} // namespace
} // namespace Kit
