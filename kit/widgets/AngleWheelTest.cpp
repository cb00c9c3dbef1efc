#include "kit/widgets/AngleWheel.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

// Eight slices of 45 degrees: a slice is under the pointer from half a slice before its middle to half a slice after.
TEST(SliceUnderPointerTest, NamesTheNearestSliceForAnyTurn) {
    const std::pair<float, int> cases[] = {
        {0, 0},    {22, 0},  {23, 1},  {90, 2},  {315, 7}, {337, 7}, {338, 0},
        {1170, 2}, {-22, 0}, {-23, 7}, {-45, 7}, {-67, 7}, {-68, 6}, {-1170, 6},
    };
    for (const auto& [rotation, slice] : cases) EXPECT_EQ(SliceUnderPointer(rotation, 8), slice) << rotation;
}

TEST(SliceUnderPointerTest, FollowsTheWheelsCount) {
    EXPECT_EQ(SliceUnderPointer(30, 12), 1);
    EXPECT_EQ(SliceUnderPointer(-30, 12), 11);
    EXPECT_EQ(SliceUnderPointer(359, 5), 0);
    EXPECT_EQ(SliceUnderPointer(216, 5), 3);
}

/// Turns a wheel of twelve slices freely, and stops it on a slice when told, noting when it came to rest.
class Stopper : public Component {
public:
    void StopOn(AngleWheel& wheel, int slice) {
        StartRoutine([](Stopper* self, AngleWheel* wheel, int slice) -> Routine {
            co_await wheel->StopOn(slice);
            self->restedAt = Clock::Time();
        }(this, &wheel, slice));
    }
    std::optional<double> restedAt;
};

class FreeTurnTest : public SceneTest {
protected:
    AngleWheel& MakeWheel(bool clockwise = true) {
        Node& node = root.AddChild("Wheel");
        return node.Add<AngleWheel>(
            WheelOptions{.sliceCount = 12, .startOffsetAngle = 90, .pointerAngle = 90, .turnsClockwise = clockwise});
    }
    static constexpr FreeTurnOptions how{
        .spinUpDuration = 1.5f, .loopDuration = 1, .stopExtraTurns = 2, .stopDuration = 2.5f};
};

TEST_F(FreeTurnTest, SpeedsUpEvenlyToAFullTurnInTheLoopsTime) {
    AngleWheel& wheel = MakeWheel();
    wheel.TurnFreely(how);
    const auto turnOfAFrame = [&] {
        const float before = wheel.GetNode().Rotation();
        Frames(1);
        return Wrap(before - wheel.GetNode().Rotation(), 360.0f);
    };
    Seconds(0.75);
    // Half way up, half the speed: 3 of a full speed's 6 degrees a frame.
    EXPECT_NEAR(turnOfAFrame(), 3.0f, 0.1f);
    Seconds(1);
    EXPECT_NEAR(turnOfAFrame(), 6.0f, 0.001f);
    EXPECT_NEAR(turnOfAFrame(), 6.0f, 0.001f);
    wheel.Halt();
    const float halted = wheel.GetNode().Rotation();
    Frames(5);
    EXPECT_EQ(wheel.GetNode().Rotation(), halted);
    EXPECT_FALSE(wheel.IsSpinning());
}

// From full speed a stop cruises and then brakes for the stop's time, over two more turns than the way to the slice,
// and leaves the slice under the pointer whatever the angle it started from and whichever way the wheel turns.
TEST_F(FreeTurnTest, AStopFromFullSpeedRestsOnItsSliceAfterTheExtraTurns) {
    for (const bool clockwise : {true, false}) {
        for (const int slice : {0, 1, 5, 11, 12, -1}) {
            AngleWheel& wheel = MakeWheel(clockwise);
            Stopper& stopper = wheel.GetNode().Add<Stopper>();
            wheel.TurnFreely(how);
            Seconds(3);
            const float from = wheel.GetNode().Rotation();
            const float way = Wrap((clockwise ? -1 : 1) * (wheel.RestAngle(slice) - from), 360.0f);
            const double start = Clock::Time();
            stopper.StopOn(wheel, slice);
            Seconds(6);
            ASSERT_TRUE(stopper.restedAt) << slice;
            // A rest within a hundredth of a degree is not snapped.
            EXPECT_NEAR(wheel.GetNode().Rotation(), wheel.RestAngle(slice), 0.01f) << slice;
            EXPECT_FLOAT_EQ(wheel.RestAngle(slice), Wrap(30.0f * float(slice), 360.0f)) << slice;
            // 720 degrees and the way at 360 a second, less the half of the brake's 2.5 s that braking saves.
            const double expected = (720 + way) / 360 - 1.25 + 2.5;
            EXPECT_NEAR(*stopper.restedAt - start, expected, 2 * frameSeconds) << slice << " " << clockwise;
            EXPECT_FALSE(wheel.IsSpinning());
            wheel.GetNode().Destroy();
        }
    }
}

// A way too short to cruise on is braked over at once, harder, and still ends on the slice.
TEST_F(FreeTurnTest, AShortStopBrakesAlone) {
    AngleWheel& wheel = MakeWheel();
    Stopper& stopper = wheel.GetNode().Add<Stopper>();
    wheel.TurnFreely({.spinUpDuration = 0.1f, .loopDuration = 1, .stopExtraTurns = 0, .stopDuration = 2.5f});
    Seconds(1);
    wheel.Halt();
    wheel.GetNode().SetRotation(wheel.RestAngle(3) + 40);
    const double start = Clock::Time();
    stopper.StopOn(wheel, 3);
    Seconds(3);
    ASSERT_TRUE(stopper.restedAt);
    EXPECT_NEAR(wheel.GetNode().Rotation(), wheel.RestAngle(3), 0.01f);
    // 40 degrees braked from 360 a second to rest: 2 * 40 / 360 s.
    EXPECT_NEAR(*stopper.restedAt - start, 80.0 / 360, 2 * frameSeconds);
}

class SpinToIndexTest : public SceneTest {};

// Twelve slices of 30 degrees, slice 0 under the pointer at rest, the wheel at 200 degrees: the length of a spin to a
// slice, read from its ticks, one for each 30 degrees turned. The kit's rule goes less than a turn past the four extra
// turns for any index; a target kept behind is only ever moved back, so that an index far below the slices turns the
// whole way to its angle.
TEST_F(SpinToIndexTest, ATargetKeptBehindTurnsTheWholeWayToAnIndexFarBelowTheSlices) {
    struct Case {
        int slice;
        bool keepsTargetBehind;
        float turned, rest;
    };
    const Case cases[] = {
        {3, false, 1550, 90},    {3, true, 1550, 90},    {11, false, 1670, 330},  {11, true, 1670, 330},
        {15, false, 1550, 90},   {15, true, 1550, 90},   {-20, false, 1520, 120}, {-20, true, 2240, 120},
        {-13, false, 1670, 330}, {-13, true, 2030, 330},
    };
    for (const Case& c : cases) {
        Node& node = root.AddChild("Wheel");
        node.SetRotation(200);
        AngleWheel& wheel = node.Add<AngleWheel>(
            WheelOptions{.sliceCount = 12, .spinDuration = 10, .keepsTargetBehind = c.keepsTargetBehind});
        int ticks = 0;
        wheel.onTick.Add(&wheel, [&ticks] { ++ticks; });
        wheel.StartRoutine(wheel.SpinToIndex(c.slice));
        Seconds(0.5);
        EXPECT_TRUE(wheel.IsSpinning());
        Seconds(10);
        EXPECT_FALSE(wheel.IsSpinning());
        EXPECT_EQ(ticks, int(c.turned / 30)) << c.slice << " " << c.keepsTargetBehind;
        EXPECT_NEAR(Wrap(node.Rotation(), 360.0f), c.rest, 0.01f) << c.slice << " " << c.keepsTargetBehind;
        node.Destroy();
        Frames(1);
    }
}

} // namespace
} // namespace Kit
