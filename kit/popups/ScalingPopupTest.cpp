/*
 * Runs the popup on a stepped scene and reads the box's scale, the panel's active flag and the
 * number of times `closed` was raised. `Build` gives a hidden panel with a hidden box, as `Show`
 * expects to find them. The waits follow the tweens: 0.35 s is enough for a growth and 0.25 s for
 * a shrink, while 0.05 s and 0.1 s land in the middle of one.
 */
#include "kit/popups/ScalingPopup.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct ScalingPopupTest : SceneTest {
    ScalingPopup Build(bool closesOnGameTime, Event<>* closed = nullptr) {
        Node& panel = root.AddChild("Panel");
        Node& box = panel.AddChild("Box");
        panel.SetActive(false);
        box.SetActive(false);
        return {.panel = panel, .box = box, .closed = closed, .closesOnGameTime = closesOnGameTime};
    }
};

TEST_F(ScalingPopupTest, ItGrowsOverAStoppedGameClockAndShrinksOnTheClockItIsGiven) {
    for (const bool onGameTime : {false, true}) {
        SCOPED_TRACE(onGameTime ? "shrinks on game time" : "shrinks on real time");
        Event<> closed;
        int closes = 0;
        const ScalingPopup popup = Build(onGameTime, &closed);
        closed.Add(popup.panel, [&closes] { ++closes; });
        // The game clock stands still from here on, so whatever still moves runs on real time.
        Clock::SetTimeScale(popup.panel->AddChild("Pause").Add<Component>(), 0);

        popup.Show();
        EXPECT_TRUE(popup.box->IsActiveSelf());
        Seconds(0.35);
        EXPECT_FLOAT_EQ(popup.box->Scale().x, 1);

        const Tween shrinking = popup.Close();
        EXPECT_TRUE(shrinking.IsActive());
        Seconds(0.25);
        // On the stopped game clock the shrink makes no headway, so the panel still shows and
        // `closed` has not been raised; on real time both are done.
        EXPECT_EQ(popup.panel->IsActiveSelf(), onGameTime);
        EXPECT_EQ(closes, onGameTime ? 0 : 1);
        popup.panel->Destroy();
    }
}

TEST_F(ScalingPopupTest, AClosedPopupClosesOnceAndAHiddenOneNotAtAll) {
    Event<> closed;
    int closes = 0;
    const ScalingPopup popup = Build(true, &closed);
    closed.Add(popup.panel, [&closes] { ++closes; });
    EXPECT_FALSE(popup.Close().IsActive());
    popup.Show();
    Seconds(0.35);
    popup.Close();
    Seconds(0.25);
    EXPECT_FALSE(popup.panel->IsActiveSelf());
    EXPECT_FLOAT_EQ(popup.box->Scale().x, 0);
    EXPECT_FALSE(popup.Close().IsActive());
    Seconds(0.25);
    // Of the three closes only the middle one found the panel showing.
    EXPECT_EQ(closes, 1);
}

TEST_F(ScalingPopupTest, OneThatCompletesFinishesAGrowthBeforeItsCloseAndACloseBeforeItsShow) {
    for (const bool completes : {false, true}) {
        SCOPED_TRACE(completes ? "completes what runs" : "stops what runs");
        Event<> closed;
        int closes = 0;
        ScalingPopup popup = Build(false, &closed);
        popup.completesRunning = completes;
        closed.Add(popup.panel, [&closes] { ++closes; });

        popup.Show();
        Seconds(0.05);
        const float growing = popup.box->Scale().x;
        // Keeps the two outcomes below apart: a scale under 0.9 is at least 0.1 from full size,
        // well beyond the tolerance of 0.02.
        ASSERT_LT(growing, 0.9f);
        popup.Close();
        Frames(1);
        EXPECT_NEAR(popup.box->Scale().x, completes ? 1.0f : growing, 0.02f);

        Seconds(0.1);
        popup.Show();
        // Completing ends the interrupted close inside `Show`, which raises `closed` before the
        // panel shows again. A close that is merely stopped never raises it, and the same count
        // after the growth confirms that it does not come late.
        EXPECT_EQ(closes, completes ? 1 : 0);
        EXPECT_TRUE(popup.panel->IsActiveSelf());
        EXPECT_TRUE(popup.box->IsActiveSelf());
        Seconds(0.35);
        EXPECT_FLOAT_EQ(popup.box->Scale().x, 1);
        EXPECT_TRUE(popup.panel->IsActiveSelf());
        EXPECT_EQ(closes, completes ? 1 : 0);
        popup.panel->Destroy();
    }
}

TEST_F(ScalingPopupTest, OneThatRaisesComesInFrontOfWhatWasShownAfterIt) {
    ScalingPopup first = Build(false);
    first.raises = true;
    const ScalingPopup second = Build(false);
    second.Show();
    first.Show();
    // `first` was added to the root earlier, so without `raises` it would stay behind `second`.
    EXPECT_GT(first.panel->SiblingIndex(), second.panel->SiblingIndex());
    // The copy holds the same nodes as `second`, so this moves and shows that very panel.
    ScalingPopup plain = second;
    plain.panel->SetAsFirstSibling();
    plain.Show();
    EXPECT_EQ(plain.panel->SiblingIndex(), 0);
}

} // namespace
} // namespace Kit
