/*
 * Pins down number patterns, the rounding rules, cutting, and the reading and writing of dates.
 * Most cases sit in tables of input and expected result, chosen around decimal ties, carries,
 * signs of zero and the limits of a double. Results are compared exactly, since the rounding
 * functions promise the double nearest to the decimal answer.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace Engine {
namespace {

TEST(Format, NumbersFollowTheirPattern) {
    // The cases cover a carry through all digits (999.995), a negative value that rounds to an
    // unsigned zero, a lower-case letter, padding, and literal text after the placeholders.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.675, "F2", "2.68"},
        {0.0005, "f3", "0.001"},
        {0.00004, "F3", "0.000"},
        {-0.001, "F2", "0.00"},
        {999.995, "N2", "1,000.00"},
        {-1234567.5, "N0", "-1,234,568"},
        {0.5, "F0", "1"},
        {7, "D2", "07"},
        {1.5, "0.###", "1.5"},
        {100, "0.##", "100"},
        {1.23456, "0.00##", "1.2346"},
        {5.5, "00.00", "05.50"},
        {0, "#", ""},
        {1234.5, "#,##0.###", "1,234.5"},
        {2.5, "0.00x", "2.50x"},
        {0.1 * 3, "", "0.3"},
        {0, "", "0"},
        {1e15, "", "1000000000000000"},
        {-0.00012, "", "-0.00012"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // The lowest 64-bit value has no positive counterpart in its type and has 19 digits, more than
    // a double holds.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(Format, FixedDecimalsReadAsAPatternOfZeros) {
    const std::tuple<double, int, const char*> cases[] = {
        {1234567.891, 2, "1234567.89"},
        {1234567.5, 0, "1234568"},
        {2.675, 2, "2.68"},
        {0.0005, 3, "0.001"},
        {-0.0004, 3, "0.000"},
        {999.9995, 3, "1000.000"},
        {12.5, 1, "12.5"},
        {0, 3, "0.000"},
        {-3.25, 1, "-3.3"},
        {0.1 * 3, 3, "0.300"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(FormatFixed(value, decimals), text) << value;
        // Two decimals build the pattern 0.00, which demands and allows the same count as a fixed
        // format of two.
        const std::string zeros = decimals == 0 ? "0" : "0." + std::string(std::size_t(decimals), '0');
        EXPECT_EQ(FormatFixed(value, decimals), FormatNumber(value, zeros)) << value;
    }
}

// The digit before the tie decides: 2.0005 to three decimals falls to 2, while 2.0015 rises to
// 2.002. Negative decimals round whole places, so 125 to -1 gives 120 and 135 gives 140.
TEST(Format, RoundsHalvesToEvenByTheDecimalDigits) {
    // Each value as a server writes it: a tie is a tie in decimal, whichever way its double falls.
    const std::tuple<double, int, double> cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {-0.375, 2, -0.38},
        {0.125, 2, 0.12},
        {2.0005, 3, 2},
        {2.0015, 3, 2.002},
        {2.00005, 4, 2},
        {2.345, 2, 2.34},
        {2.675, 2, 2.68},
        {1.005, 2, 1},
        {1.015, 2, 1.02},
        {1.1205, 3, 1.12},
        {1.1215, 3, 1.122},
        {0.0005, 3, 0},
        {0.0015, 3, 0.002},
        {0.005, 2, 0},
        {0.007, 2, 0.01},
        {9.995, 2, 10},
        {9.985, 2, 9.98},
        {99.5, 0, 100},
        {2.00051, 3, 2.001},
        {2.00049, 3, 2},
        {1.23449, 4, 1.2345},
        {0.1 * 3, 3, 0.3},
        {-0.001, 2, 0},
        {125, -1, 120},
        {135, -1, 140},
        {1234567890123456, 0, 1234567890123456},
        {68107305.5785, 3, 68107305.578},
        {1e308, 4, 1e308},
        {5e-324, 2, 0},
    };
    for (const auto& [value, decimals, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value, decimals), rounded) << value << " to " << decimals;
    // To whole numbers a tie is exact in binary too, so the decimal digits round as the double does.
    for (const double value : {0.5, 1.5, -1.5, 0.49999999999999994, 2.5000000000000004, 12.5, 37.5, 1e15 + 0.5,
                               0x1p52 + 1, 0x1p53 + 2, 1e300, 3e-300, -62.5, 0.1f * 25.0})
        EXPECT_EQ(RoundHalfEven(value), std::nearbyint(value)) << value;
    // One double either side of a tie is no tie.
    EXPECT_EQ(RoundHalfEven(std::nextafter(2.0005, 3.0), 3), 2.001);
    // The digit after the kept ones is a 4 here, so the result stays at 2.001, where the tie
    // itself would go to 2.002.
    EXPECT_EQ(RoundHalfEven(std::nextafter(2.0015, 0.0), 3), 2.001);
    // Values that are not finite have no digits and come back as they are.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfEven(INFINITY, 2), INFINITY);
    // The same input gives 1 in the half-to-even table above.
    EXPECT_EQ(RoundHalfAway(1.005, 2), 1.01);
}

TEST(Format, CutsDecimalsTowardZero) {
    // Quotients such as 0.3 / 3 land just under a short decimal and must not drop a whole step,
    // while 2.0 / 3 must not round up to 0.667. Negative values move toward zero, so -12.5 gives
    // -12.
    const std::tuple<double, int, double> cases[] = {
        {0.1 * 3, 3, 0.3},
        {1.0 / 3, 3, 0.333},
        {2.0 / 3, 3, 0.666},
        {-2.0 / 3, 3, -0.666},
        {0.3 / 3, 3, 0.1},
        {7.2999, 2, 7.29},
        {0.0009, 3, 0},
        {-0.0009, 3, 0},
        {68107305.578, 3, 68107305.578},
        {34196181.488, 3, 34196181.488},
        {68107305.578 / 2, 3, 34053652.789},
        {999999999999.999, 3, 999999999999.999},
        {1e20, 3, 1e20},
        {12.5, 0, 12},
        {-12.5, 0, -12},
        {5, 3, 5},
    };
    for (const auto& [value, decimals, cut] : cases) EXPECT_EQ(CutDecimals(value, decimals), cut) << value;
    // A value that already has three decimals survives both the cut and the format unchanged.
    EXPECT_EQ(FormatNumber(CutDecimals(68107305.578, 3), "F3"), "68107305.578");
    // NaN equals nothing, itself included, so it needs its own check.
    EXPECT_TRUE(std::isnan(CutDecimals(std::nan(""), 3)));
    EXPECT_EQ(CutDecimals(-INFINITY, 3), -INFINITY);
}

TEST(Format, DatesFollowTheirPattern) {
    const TimePoint time = ParseIsoTime("2024-03-05T00:07:09.25Z")->utc;
    // Midnight reads as 12 AM on the twelve-hour clock, and case tells the month MM from the
    // minutes mm.
    EXPECT_EQ(FormatDate(time, "dd/MM/yyyy hh:mm tt"), "05/03/2024 12:07 AM");
    // Quoted text and a character after a backslash are copied as they stand, so H\h gives 0h.
    // Seven f's pad the fraction .25 to 2500000.
    EXPECT_EQ(FormatDate(time, "dddd, MMM d 'at' H\\h ss.fffffff"), "Tuesday, Mar 5 at 0h 09.2500000");
}

TEST(Format, ReadsIsoTimes) {
    // Offsets are taken off to reach UTC: 03:00 at +05:30 is 21:30 the day before, here in the
    // year before. A date alone means midnight, and a finer fraction is cut to milliseconds on
    // output.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2025-01-01 03:00+05:30", "2024-12-31T21:30:00.000Z"},
        {"2025-01-31T23:59:01.1234567-0100", "2025-02-01T00:59:01.123Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(FormatIsoTime(ParseIsoTime(text).value().utc), utc);
    // A time without a zone still parses, but reports that no offset was given.
    EXPECT_FALSE(ParseIsoTime("2025-01-01T10:00")->offset);
    // Besides malformed text, these are a leap day in a common year, month 0, hour 24 and trailing
    // text after the zone.
    for (const char* text : {"", "abcTdef", "2025-02-29", "2025-00-10", "2025-01-01T24:00", "2025-01-01T10:00Zx"}) {
        EXPECT_FALSE(ParseIsoTime(text)) << text;
    }
}

} // namespace
} // namespace Engine
