#include "kit/reels/SpeedScaledStops.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct SpeedScaledStopsTest : SceneTest {
    /// Seconds until a delay scheduled at `scheduled` is over, at the normal speed until `switchAt` and `then` after.
    double Wait(float delay, Landing scheduled, SpeedScaledStops stops, double switchAt, Landing then) {
        const double start = Clock::RealTime();
        bool over = false;
        root.Add<Component>().StartRoutine([&, start]() -> Routine {
            co_await WaitSpeedScaledDelay(delay, scheduled, stops,
                                          [&] { return Clock::RealTime() - start >= switchAt ? then : scheduled; });
            over = true;
        });
        while (!over) Frames(1);
        return Clock::RealTime() - start;
    }
};

TEST_F(SpeedScaledStopsTest, EachSpeedHasItsScaleAndInterval) {
    const SpeedScaledStops stops;
    EXPECT_EQ(SpeedScaledStops::TimingScale(Landing::Normal), 1);
    EXPECT_EQ(SpeedScaledStops::TimingScale(Landing::Turbo), 0.55f);
    EXPECT_EQ(SpeedScaledStops::TimingScale(Landing::Quick), 0.35f);
    EXPECT_EQ(stops.Interval(Landing::Turbo), 0.06f);
    EXPECT_NEAR(SpeedScaledStops::Pace(Landing::Normal, Landing::Quick), 1 / 0.35f, 1e-5);
    EXPECT_NEAR(SpeedScaledStops::Pace(Landing::Quick, Landing::Quick), 1, 1e-5);
}

TEST_F(SpeedScaledStopsTest, ADelayRunsFasterFromTheMomentTheSpeedQuickens) {
    struct Case {
        const char* name;
        float delay;
        Landing scheduled;
        SpeedScaledStops stops;
        double switchAt;
        Landing then;
        double lasts;
    };
    const SpeedScaledStops standard;
    for (const Case& each : std::vector<Case>{
             {"kept at its speed", 1.2f, Landing::Normal, standard, 99, Landing::Normal, 1.2},
             // Half of it at the normal pace, the rest twenty times faster (0.6 / 0.03).
             {"hurried halfway", 1.2f, Landing::Normal, standard, 0.6, Landing::Quick, 0.6 + 0.6 / 20},
             {"turbo halfway", 1.2f, Landing::Normal, standard, 0.6, Landing::Turbo, 0.6 + 0.6 / 10},
             // Without a turbo interval, the scales set the pace, and a speed without one ends the wait.
             {"by the scales", 0.55f, Landing::Turbo, {.turboInterval = 0}, 0, Landing::Normal, 1},
             {"no interval now", 1, Landing::Normal, {.turboInterval = 0}, 0.3, Landing::Turbo, 0.3},
         }) {
        EXPECT_NEAR(Wait(each.delay, each.scheduled, each.stops, each.switchAt, each.then), each.lasts, 0.04)
            << each.name;
        root.DestroyChildren();
        Frames(1);
    }
}

} // namespace
} // namespace Kit
