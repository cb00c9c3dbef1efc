/*
 * Checks the rule of one serving copy, and then the pop, jump and turn tweens, by letting frames
 * pass in a test scene and reading the element's scale, position and tilt.
 */
#include "kit/widgets/TweenUIManager.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using TweenUIManagerTest = SceneTest;

TEST_F(TweenUIManagerTest, TheFirstCopyServesTheSceneAndLeavesWithIt) {
    Node& first = root.AddChild("Tweens");
    TweenUIManager& serving = first.Add<TweenUIManager>();
    root.AddChild("Again").Add<TweenUIManager>();
    // Gives the second copy time to wake, find the first in service and remove itself.
    Frames();
    EXPECT_EQ(TweenUIManager::Instance(), &serving);
    EXPECT_EQ(root.Find("Again")->Get<TweenUIManager>(), nullptr);

    first.Destroy();
    Frames();
    EXPECT_EQ(TweenUIManager::Instance(), nullptr);
}

TEST_F(TweenUIManagerTest, PopInOvershootsBeforeItRestsAndAJumpComesBackToItsPlace) {
    TweenUIManager& tweens = root.AddChild("Tweens").Add<TweenUIManager>();
    Node& badge = root.AddChild("Badge");
    badge.SetPosition({10, 20});
    tweens.PopIn(badge, 1);
    // Runs beside the pop without disturbing it, as one tween drives the scale and the other the
    // position.
    tweens.Jump(badge, 25, 2, 1);
    float largest = 0, highest = 0;
    // Has to outlast both one-second tweens, because the checks below read the resting values as
    // well as the peaks.
    for (int frame = 0; frame < 70; ++frame) {
        Frames();
        largest = std::max(largest, badge.Scale().x);
        highest = std::max(highest, badge.Position().y);
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_FLOAT_EQ(badge.Scale().x, 1);
    // The start at 20 plus a power of 25 makes 45; the tolerance allows for no frame falling
    // exactly on the peak.
    EXPECT_NEAR(highest, 45, 0.5);
    EXPECT_NEAR(badge.Position().y, 20, 0.01);
}

TEST_F(TweenUIManagerTest, ATurnAboutAnAxisGoesBeyondAFullTurnAndAnotherAxisDoesNothing) {
    TweenUIManager& tweens = root.AddChild("Tweens").Add<TweenUIManager>();
    Node& card = root.AddChild("Card");
    EXPECT_FALSE(tweens.RotateUI(card, "W", 1, 90));
    // The small letter shows that case does not matter, and 900 degrees, two and a half turns,
    // must not be reduced to 180.
    tweens.RotateUI(card, "y", 1, 900);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(card.Tilt().y, 900);
    EXPECT_FLOAT_EQ(card.Tilt().x, 0);
}

} // namespace
} // namespace Kit
