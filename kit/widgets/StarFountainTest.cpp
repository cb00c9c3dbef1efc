#include "kit/widgets/StarFountain.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(StarFountainTest, AStarPutPartWayAlongHasTurnedItsShareAndTurnsAFreshShareOnTheRest) {
    const StarStream::Star fresh{.spin = 60, .life = 2};
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 0), 0);
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 0.5f), 45) << "easing out";
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 1), 60);

    // A quarter of the way along as it is put there.
    const StarStream::Star placed{.spin = 60, .life = 2, .firstAge = 0.5f, .restSpin = -40};
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 0.25f), 15);
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 0.625f), 15 - 0.75f * 40 * 0.75f);
    EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 1), 15 - 30);
}

} // namespace
} // namespace Kit
