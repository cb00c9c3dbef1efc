/*
 * Checks how HoldTimer tells a short press from a hold around the frame in which the hold falls
 * due. Finger counts frames in its Update and releases there, and the fixture returns what Release
 * gave with the number of holds that ran.
 */
#include "kit/widgets/HoldTimer.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

/// Presses, and lets go in the update of a later frame, as input comes before the frame's timers.
class Finger : public Component {
public:
    void PressFor(int frames) {
        timer.Press(this, 0.5, [this] { ++holds; });
        framesLeft = frames;
    }

    void Update() override {
        if (framesLeft > 0 && --framesLeft == 0) wasShort = timer.Release();
    }

    HoldTimer timer;
    int framesLeft = 0, holds = 0;
    std::optional<bool> wasShort;
};

class HoldTimerTest : public SceneTest {
protected:
    std::pair<std::optional<bool>, int> PressFor(int frames) {
        Finger& finger = root.AddChild("Finger").Add<Finger>();
        finger.PressFor(frames);
        Frames(frames + 10);
        return {finger.wasShort, finger.holds};
    }
};

TEST_F(HoldTimerTest, AReleaseInTheFrameOfTheHoldIsAHold) {
    // The cases release one frame before the 0.5 seconds are up, in the very frame, and ten frames
    // after it.
    EXPECT_EQ(PressFor(29), std::pair(std::optional(true), 0));
    EXPECT_EQ(PressFor(30), std::pair(std::optional(false), 1));
    EXPECT_EQ(PressFor(40), std::pair(std::optional(false), 1));
}

TEST_F(HoldTimerTest, ACancelledPressIsNeither) {
    HoldTimer timer;
    int holds = 0;
    timer.Press(root, 0.5, [&] { ++holds; });
    timer.Cancel();
    Seconds(1);
    EXPECT_FALSE(timer.Release());
    EXPECT_EQ(holds, 0);
}

} // namespace
} // namespace Kit
