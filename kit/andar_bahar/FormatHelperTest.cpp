/*
 * Checks the formatting helpers against fixed pairs of input and expected text.
 */
#include "kit/andar_bahar/FormatHelper.h"

#include "engine/testing/Testing.h"

namespace Kit::AndarBahar {

TEST(FormatHelper, Amounts) {
    // The pairs stand on both sides of 10000 and of zero: the size decides the short form whatever
    // the sign, so -5000 stays whole and -12500 reads "-12.5k".
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {950, "950"},      {12.5, "12.50"},    {9999.5, "9999.50"}, {10000, "10k"},
        {10000.4, "10k"}, {10040, "10.04k"}, {1000000, "1000k"}, {-5000, "-5000"},    {-12500, "-12.5k"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatAmount(amount), text);
}

TEST(FormatHelper, NamesAreMaskedByCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"alexander", "A***der"}, {" bob ", "B***ob"}, {"AL", "A***l"}, {"x", "x"}, {"", ""}, {"Żanetę", "Ż***etę"},
    };
    for (const auto& [name, masked] : cases) EXPECT_EQ(FormatPlayerName(name), masked);
}

TEST(FormatHelper, BetTimes) {
    // This text names no zone, so its digits come back unshifted.
    EXPECT_EQ(FormatBetTime("2026-01-04 17:05:09"), "04/01/2026\n17:05:09");
    EXPECT_EQ(FormatBetTime("yesterday"), "Invalid Date\nInvalid Time");
}

} // namespace Kit::AndarBahar
