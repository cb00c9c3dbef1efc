/*
 * Drives the watch with simulated frames and counts its time-outs. The tests pin down which clock
 * measures the absence, how the waiting check and the returning focus share the telling, and what
 * `toldAgain` and `repeatedLossRestarts` change. Each watch has a limit of 60 s.
 */
#include "kit/session/BackgroundWatch.h"

#include "engine/scene/Frame.h"
#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct BackgroundWatchTest : SceneTest {
    Component& owner = root.AddChild("Owner").Add<Component>();
};

TEST_F(BackgroundWatchTest, OnGameTimeOnlyTheRunningClockCountsTowardsTheMinute) {
    BackgroundWatch watch({.source = FocusSource::HostMessage, .limit = 60, .clock = TimeBase::Game});
    int timeouts = 0;
    watch.onTimeout.Add(&owner, [&] { ++timeouts; });
    watch.SetFocus(false);
    Seconds(30);
    {
        // The game is suspended: real time goes on, its clock stands still.
        Component& suspender = root.AddChild("Suspender").Add<Component>();
        Clock::SetTimeScale(suspender, 0);
        Seconds(45);
        EXPECT_EQ(timeouts, 0);
        // The zero scale was set on behalf of this component; with it gone the game clock runs
        // again, which the rest of the count relies on.
        suspender.GetNode().Destroy();
        Frames();
    }
    // A process stopped for a long while comes back with one long frame, of which the game clock takes a third of a
    // second.
    RunFrame(120);
    EXPECT_EQ(timeouts, 0);
    // 30 s before the suspension, a third of a second from the long frame and 29.5 s now come to
    // just under 60 s; the half second after that passes the limit.
    Seconds(29.5);
    EXPECT_EQ(timeouts, 0);
    Seconds(0.5);
    EXPECT_EQ(timeouts, 1);

    // The check has already fired and ended, so this return raises nothing, and the loss after it
    // starts a new absence from zero.
    watch.SetFocus(true);
    watch.SetFocus(false);
    RunFrame(120);
    watch.SetFocus(true);
    EXPECT_EQ(timeouts, 1) << "focus back after a suspension that the game clock did not see keeps the link";
}

TEST_F(BackgroundWatchTest, OnRealTimeASuspensionCountsAndClosesTheLinkOnce) {
    BackgroundWatch watch({.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real});
    int timeouts = 0;
    watch.onTimeout.Add(&owner, [&] { ++timeouts; });
    watch.SetFocus(false);
    Seconds(59);
    EXPECT_EQ(timeouts, 0);
    // 59 s and one frame of 5 s pass the limit. Either the check fires in that frame or the
    // returning focus finds the time overdue and stops the check, so it is told once.
    RunFrame(5);
    watch.SetFocus(true);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(BackgroundWatchTest, FocusBackAfterTheCheckHasFiredTimesOutAgainOnlyWhereEachTimeOutIsToldAgain) {
    for (const bool toldAgain : {false, true}) {
        BackgroundWatch watch({.limit = 60, .clock = TimeBase::Real, .toldAgain = toldAgain});
        int timeouts = 0;
        watch.onTimeout.Add(&owner, [&] { ++timeouts; });
        watch.SetFocus(false);
        Seconds(60.5);
        ASSERT_EQ(timeouts, 1);
        watch.SetFocus(true);
        // With `toldAgain` the return tells of the same 60.5 s that the check has already told of.
        EXPECT_EQ(timeouts, toldAgain ? 2 : 1);
        watch.SetFocus(false);
        Seconds(59);
        watch.SetFocus(true);
        EXPECT_EQ(timeouts, toldAgain ? 2 : 1) << "59 s away is within the limit";
    }
}

TEST_F(BackgroundWatchTest, ALossReportedAgainWhileAwayRestartsTheMinuteOnlyWhereTheGameSaysSo) {
    for (const bool restarts : {false, true}) {
        BackgroundWatch watch({.limit = 60, .repeatedLossRestarts = restarts});
        int timeouts = 0;
        watch.onTimeout.Add(&owner, [&] { ++timeouts; });
        watch.SetFocus(false);
        Seconds(40);
        watch.SetFocus(false);
        Seconds(21);
        EXPECT_EQ(timeouts, restarts ? 0 : 1) << "61 s after the first report, 21 s after the second";
        // With a restart the count goes from 21 s to 61 s and fires now; without one the check has
        // ended, and nothing has started another.
        Seconds(40);
        EXPECT_EQ(timeouts, 1) << "a minute after the second report";
        // Reported away once more after the check has fired: a new check starts only where a repeat restarts.
        watch.SetFocus(false);
        Seconds(61);
        EXPECT_EQ(timeouts, restarts ? 2 : 1);
        watch.SetFocus(true);
    }
}

} // namespace
} // namespace Kit
