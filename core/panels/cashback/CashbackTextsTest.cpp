/*
 * Checks the tier texts, from negative and open ends to figures just above a thousand.
 */
#include "core/panels/cashback/CashbackTexts.h"

#include <gtest/gtest.h>

namespace Platform::Core::CashbackTexts {

TEST(CashbackTexts, TiersReadCompactly) {
    // A min of -3 reads as 0, and max is not checked against min: 1234 after 1500 still gives
    // "1.2K".
    const std::tuple<double, std::optional<double>, const char*> cases[] = {
        {-3, 1, "0 to 1"},
        {1, 999, "1 to 999"},
        {1001, 5000, "1K to 5K"},
        {1500, 1234, "1.5K to 1.2K"},
        {50001, std::nullopt, "50K+"},
        {100, 0, "100+"},
        {1'000'001, 2'500'000, "1M to 2.5M"},
    };
    for (const auto& [min, max, text] : cases) EXPECT_EQ(FormatBetTier(min, max), text);
}

} // namespace Platform::Core::CashbackTexts
