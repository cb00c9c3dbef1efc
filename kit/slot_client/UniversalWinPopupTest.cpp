/*
 * Checks `GetDecimalPlaces` against a table of an amount, the most decimals allowed and the count
 * expected.
 */
#include "kit/slot_client/UniversalWinPopup.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Kit::Slot {
namespace {

TEST(WinAmountDecimals, AnAmountCountsUpWithTheDecimalsItShowsRounded) {
    // At 3 places 2.0004 rounds to 2.000 and needs none, while 2.0006 rounds to 2.001 and needs
    // all three.
    const std::tuple<double, int, int> cases[] = {
        {12.0, 3, 0},    {12.5, 3, 1},    {0.125, 3, 3},       {3.14159, 3, 3},   {2.0004, 3, 0},
        {2.0006, 3, 3},  {0.1 * 3, 3, 1}, {-1.5, 3, 1},        {0.0, 3, 0},       {3.14159, 4, 4},
        {1.23449, 4, 4}, {1.00004, 4, 0}, {0.123456789, 6, 6}, {1.0000004, 6, 0}, {250.75, 2, 2},
    };
    for (const auto& [amount, most, places] : cases)
        EXPECT_EQ(GetDecimalPlaces(amount, most), places) << amount << " up to " << most;
}

} // namespace
} // namespace Kit::Slot
