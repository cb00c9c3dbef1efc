/*
 * Checks how many decimals WinDecimalPlaces keeps for a win amount.
 */
#include "kit/classic_slot/Interface.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Kit::Classic {
namespace {

TEST(WinReadoutDecimals, AWinKeepsTheDecimalsOfItsThreeRoundedWithHalvesToTheEvenDigit) {
    // At three decimals 1.1205 becomes 1.120, which needs two places, and 1e-7 becomes zero, which
    // needs none.
    const std::tuple<double, int> cases[] = {
        {12.0, 0}, {12.5, 1}, {0.125, 3}, {1.1205, 2}, {1.1215, 3}, {0.1 + 0.2, 1}, {-2.25, 2}, {1e-7, 0},
    };
    for (const auto& [amount, places] : cases) EXPECT_EQ(Interface::WinDecimalPlaces(amount), places) << amount;
}

} // namespace
} // namespace Kit::Classic
