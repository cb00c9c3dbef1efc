/*
 * Checks that amounts on an exact multiple are recognised despite binary error, and that amounts
 * slightly beside it are not.
 */
#include "engine/base/Multiples.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Engine {
namespace {

TEST(Multiples, ExactMultiplesReadAsTheMultipleTheyAre) {
    const std::tuple<double, double, double> cases[] = {
        {0.6, 0.2, 3},     // 0.6 / 0.2 is a shade under 3 in binary
        {3 * 0.2, 0.2, 3}, // and 3 * 0.2 a shade over 0.6
        {1.5, 0.3, 5},     {1.5, 0.2, 7.5},     {0.7, 0.1, 7},
        {2.1, 0.7, 3},     {0.09, 0.01, 9},     {0.1 * 3 * 10, 0.1 * 3, 10},
        {4.5, 0.3, 15},    {150000, 10000, 15}, {7, 2, 3.5},
        {0, 0.2, 0},       {-0.6, 0.2, -3},     {0.59, 0.2, 2.95},
        {1e6, 0.01, 1e8},
    };
    for (const auto& [amount, unit, expected] : cases)
        EXPECT_EQ(MultipleOf(amount, unit), expected) << amount << " in units of " << unit;
    // A unit of zero or less yields 0 instead of an infinite or negated quotient.
    EXPECT_EQ(MultipleOf(0.6, 0), 0);
    EXPECT_EQ(MultipleOf(0.6, -0.2), 0);
    // A third is no whole number of millionths, so the plain quotient comes back unsnapped.
    EXPECT_NEAR(MultipleOf(1, 3), 1.0 / 3, 1e-15);
}

// On the multiple itself only Reaches holds; just above it both hold and just below neither.
TEST(Multiples, ReachesAndExceedsTellAnExactMultipleFromACentBeside) {
    struct Case {
        double amount, times, unit;
        bool reaches, exceeds;
    };
    // The cases come mostly in groups around one multiple. The tightest is 99999.99 in units of
    // 10000: its quotient 9.999999 is itself a whole number of millionths, so it stays there and
    // is not pulled up to 10. The rows with a unit of zero or less expect false even where the
    // signs would cancel, as with -0.6 against -3 times -0.2.
    const Case cases[] = {
        {0.6, 3, 0.2, true, false},
        {0.59, 3, 0.2, false, false},
        {0.61, 3, 0.2, true, true},
        {0.3, 3, 0.1, true, false},
        {0.29, 3, 0.1, false, false},
        {1.5, 5, 0.3, true, false},
        {1.49, 5, 0.3, false, false},
        {1.51, 5, 0.3, true, true},
        {1.5, 7.5, 0.2, true, false},
        {1.49, 7.5, 0.2, false, false},
        {2.1, 3, 0.7, true, false},
        {7, 10, 0.7, true, false},
        {6.99, 10, 0.7, false, false},
        {15, 30, 0.5, true, false},
        {14.99, 30, 0.5, false, false},
        {0.599, 3, 0.2, false, false},
        {0.601, 3, 0.2, true, true},
        {99999.99, 10, 10000, false, false},
        {100000, 10, 10000, true, false},
        {100000.01, 10, 10000, true, true},
        // Without a bet nothing is a multiple of it, not even no win at all.
        {0.6, 3, 0, false, false},
        {0, 0, 0, false, false},
        {0.6, 3, -0.2, false, false},
        {-0.6, -3, -0.2, false, false},
        {0, 3, 0.2, false, false},
        {-0.6, 3, 0.2, false, false},
    };
    // Both functions run on each row, so the boundary between them is checked on the same numbers.
    for (const Case& each : cases) {
        EXPECT_EQ(ReachesMultiple(each.amount, each.times, each.unit), each.reaches)
            << each.amount << " against " << each.times << " x " << each.unit;
        EXPECT_EQ(ExceedsMultiple(each.amount, each.times, each.unit), each.exceeds)
            << each.amount << " against " << each.times << " x " << each.unit;
    }
}

} // namespace
} // namespace Engine
