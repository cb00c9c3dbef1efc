/*
 * Checks the strip's layout, its looping pass, its landing and its immediate stops in a running
 * scene. The tests share one set of options with linear easing, so that the expected height at a
 * given moment follows from simple proportion. Heights in the window are the strip's own height
 * plus the picture's place on it.
 */
#include "kit/slot_manager/StripWindow.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Managed {
namespace {

class StripWindowTest : public SceneTest {
protected:
    StripWindow& Build(StripWindowOptions options) {
        return StripWindow::Build(root, "Window", {0, 0}, std::move(options));
    }
    static float Height(const StripWindow& strip) { return strip.Strip().Position().y; }
};

// Sets the flag once the awaited routine has ended, so that a test can see whether a wait is still
// pending. The flag must outlive the routine.
Routine Note(Routine wait, bool& over) {
    co_await std::move(wait);
    over = true;
}

// A pass covers 1200 in half a second and a landing 80 in the same time, which gives the heights
// expected below.
const StripWindowOptions column{.size = {170, 450},
                                .results = 3,
                                .fillersAbove = 2,
                                .fillersBelow = 1,
                                .pitch = 150,
                                .rest = -250,
                                .loopFrom = 0,
                                .loopTo = -1200,
                                .loopDuration = 0.5f,
                                .loopEase = Ease::Linear,
                                .settleFrom = -330,
                                .settleDuration = 0.5f,
                                .settleEase = Ease::Linear};

TEST_F(StripWindowTest, AtRestTheResultsStandInTheWindowWithTheFillersBeyondThem) {
    StripWindow& strip = Build(column);
    EXPECT_NE(strip.GetNode().Get<RectMask>(), nullptr);
    EXPECT_FLOAT_EQ(Height(strip), -250);
    std::vector<float> shown;
    for (const Ref<Image>& image : strip.Results()) shown.push_back(Height(strip) + image->GetNode().Position().y);
    EXPECT_EQ(shown, (std::vector<float>{150, 0, -150}));
    std::vector<float> fillers;
    for (const Ref<Image>& image : strip.Fillers()) fillers.push_back(Height(strip) + image->GetNode().Position().y);
    // The fillers above come first, at one and two pitches over the top result; the one below
    // stands a pitch under the last.
    EXPECT_EQ(fillers, (std::vector<float>{300, 450, -300}));
    EXPECT_EQ(strip.Result(1).GetNode().Name(), "Result1");
    EXPECT_EQ(strip.Fillers().back()->GetNode().Name(), "Filler2");
}

TEST_F(StripWindowTest, APassRunsItsWayAndStartsOverUntilTheStripLands) {
    StripWindow& strip = Build(column);
    strip.Turn();
    Seconds(0.25);
    // Half of a 0.5 second pass is half of 1200; the tolerance allows for frame steps.
    EXPECT_NEAR(Height(strip), -600, 40);
    Seconds(0.5);
    EXPECT_NEAR(Height(strip), -600, 40) << "the second pass, from the start again";
    bool passed = false;
    StartRoutineFor(root, Note(strip.EndPass(), passed));
    // The wait began about 0.75 seconds in, halfway through the second pass, which ends at about
    // 1.0: 0.85 is too early, 1.05 is past it.
    Seconds(0.1);
    EXPECT_FALSE(passed);
    Seconds(0.2);
    EXPECT_TRUE(passed);

    strip.Land();
    EXPECT_FLOAT_EQ(Height(strip), -330);
    Seconds(0.25);
    // Halfway from -330 to -250.
    EXPECT_NEAR(Height(strip), -290, 3);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Height(strip), -250);
    EXPECT_FALSE(strip.Motion().IsActive());
    bool idle = false;
    StartRoutineFor(root, Note(strip.EndPass(), idle));
    Frames(1);
    EXPECT_TRUE(idle) << "a strip at rest has no pass to end";
}

TEST_F(StripWindowTest, AKilledPassStaysWhereItIsAndRestGoesBackAtOnce) {
    StripWindow& strip = Build(column);
    strip.Turn();
    Seconds(0.1);
    strip.Kill();
    const float stopped = Height(strip);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Height(strip), stopped);
    // Shows that the pass had moved the strip before it was killed, so standing still means
    // something.
    EXPECT_LT(stopped, 0);
    strip.Rest();
    EXPECT_FLOAT_EQ(Height(strip), -250);
}

} // namespace
} // namespace Kit::Managed
