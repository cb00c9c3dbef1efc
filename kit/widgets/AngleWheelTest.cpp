#include "kit/widgets/AngleWheel.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Kit
