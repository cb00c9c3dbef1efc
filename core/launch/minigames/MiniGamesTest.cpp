/*
 * Tests the calculations behind the mini games without a scene: amount texts, the choice of reward
 * index, the wheel's wedges and spin, and the scratched area.
 */
#include "core/launch/minigames/MiniGameUtils.h"
#include "core/launch/minigames/scratch/ScratchCoverage.h"
#include "core/launch/minigames/wheel/WheelMath.h"

namespace Platform::Core {
namespace {

using testing::ElementsAre;

// The format is chosen before rounding: 999.999 lies below a thousand, so it becomes "1000"
// without a comma.
TEST(MiniGameUtils, AmountsAreWholeFromAThousandUp) {
    const std::pair<double, std::string> cases[] = {
        {0, "0"}, {12.5, "12.5"}, {999.999, "1000"}, {1000, "1,000"}, {1500.4, "1,500"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(MiniGameUtils::FormatAmount(amount), text);
}

TEST(MiniGameUtils, TheAmountCountsBeforeTheServersIndex) {
    using MiniGameUtils::ResolveRewardIndex;
    // Index 2 already shows 50, so it wins over the equal prize at 1. In the next case index 0
    // shows 10, and the search finds 1.
    EXPECT_EQ(ResolveRewardIndex(50, {10, 50, 50}, 2), 2);
    EXPECT_EQ(ResolveRewardIndex(50, {10, 50, 50}, 0), 1);
    EXPECT_EQ(ResolveRewardIndex(75, {10, 50}, 5), 5);
    EXPECT_EQ(ResolveRewardIndex(75, {10, 50}, -1), 0);
    EXPECT_EQ(ResolveRewardIndex(75, {}, 3), 3);
}

/// Fillers are negative.
std::vector<double> Wedges(const std::vector<double>& coins) {
    std::vector<double> values;
    for (const Wedge& wedge : BuildWedges(coins)) values.push_back(wedge.isReal ? wedge.value : -wedge.value);
    return values;
}

TEST(Wheel, PrizesAreSpreadAndGapsAveraged) {
    // Eight prizes leave four of the twelve wedges to fillers, each the average of its neighbours.
    // The last one wraps round: 8 and 1 give 4.5.
    EXPECT_THAT(Wedges({1, 2, 3, 4, 5, 6, 7, 8}), ElementsAre(1, -1.5, 2, 3, 4, -4.5, 5, -5.5, 6, 7, 8, -4.5));
    EXPECT_THAT(Wedges({7}), ElementsAre(7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7));
    // A thirteenth prize finds no wedge and is dropped.
    EXPECT_THAT(Wedges({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST(Wheel, EverySpinIsSmoothAndEndsOnItsWedge) {
    for (int wedge = 0; wedge < segmentCount; ++wedge) {
        for (const float offCentre : {-0.3f, 0.3f}) {
            const WheelSpin spin(0, wedge, offCentre);
            // Allows spins of 4.6 to 5 seconds, with a little room for rounding.
            EXPECT_NEAR(spin.Duration(), 4.8, 0.201);
            // At 100 seconds the spin is long over, so this is its resting angle. The remainder
            // brings it to within half a turn of zero.
            const float seenAt = std::remainder(float(wedge) * segmentAngle + spin.AngleAt(100), 360.0f);
            EXPECT_NEAR(seenAt, offCentre * segmentAngle, 0.01);

            constexpr float step = 0.01f;
            float lastSpeed = 0;
            for (float time = 0; time < 5.1f; time += step) {
                const float speed = (spin.AngleAt(time + step) - spin.AngleAt(time)) / step;
                // Speed may change by at most 12 degrees a second in each hundredth of a second.
                // As lastSpeed begins at 0, the wheel must also start gently, and running to 5.1
                // seconds takes in the stop.
                ASSERT_NEAR(speed, lastSpeed, 12) << "at " << time;
                lastSpeed = speed;
            }
        }
    }
}

TEST(ScratchCoverage, CountsEachCellUnderTheBrushOnce) {
    ScratchCoverage coverage;
    coverage.Add({0.5f, 0.5f}, {0.15f, 0.1f});
    coverage.Add({0.5f, 0.5f}, {0.15f, 0.1f});
    // On a grid of 20 by 30 the brush reaches 3 cells each way from a grid corner. Each quarter
    // holds 9 cells, less the outermost one, whose centre is too far off: 4 times 8 is 32.
    EXPECT_EQ(coverage.CellCount(), 32);
}

TEST(ScratchCoverage, IsCompleteAt420Cells) {
    ScratchCoverage coverage;
    for (int cell = 0; cell < 420; ++cell) {
        ASSERT_FALSE(coverage.IsComplete());
        // The half aims at the cell's centre, and the brush is too small to reach a neighbour.
        // Cell 25 is column 5, row 1, so it is touched at 0.275, 0.05.
        coverage.Add((Vec2(cell % 20, cell / 20) + 0.5f) / Vec2(20, 30), {0.01f, 0.01f});
    }
    EXPECT_TRUE(coverage.IsComplete());
}

} // namespace
} // namespace Platform::Core
