/*
 * Checks `PickLook` by counting many random draws, with tolerances wide enough for chance, and by
 * its fixed answer for one look or none.
 */
#include "kit/widgets/StarRain.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

std::vector<int> Tally(std::vector<RainLook> looks, int draws) {
    std::vector<int> counts(looks.size(), 0);
    // `at` throws for an index outside the looks, so a bad pick cannot go unnoticed.
    for (int draw = 0; draw < draws; ++draw) ++counts.at(std::size_t(PickLook(looks)));
    return counts;
}

TEST(StarRainTest, LooksArePickedByWeightAndNeverWithoutOne) {
    // Only weights 3 and 1 count, so about 6000 and 2000 of the 8000 draws are expected.
    const std::vector<int> counts = Tally({{"a", 3}, {"b", 0}, {"c", 1}, {"d", -2}}, 8000);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_NEAR(double(counts[0]) / counts[2], 3.0, 0.4);
}

TEST(StarRainTest, LooksOfNoWeightAtAllArePickedEvenly) {
    for (const int count : Tally({{"a", 0}, {"b", 0}, {"c", 0}}, 6000)) EXPECT_NEAR(count, 2000, 250);
}

TEST(StarRainTest, OneLookOrNoneIsTheFirstPicture) {
    EXPECT_EQ(PickLook({}), 0);
    EXPECT_EQ(PickLook(std::vector<RainLook>{{"a", 0}}), 0);
}

} // namespace
} // namespace Kit
