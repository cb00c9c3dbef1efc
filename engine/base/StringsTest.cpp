/*
 * Pins down the edge cases of the string helpers: empty pieces, refused numbers, and characters of
 * several bytes.
 */
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Pieces = std::vector<std::string>;

TEST(Strings, SplitsTrimsAndReplacesAtTheEdges) {
    EXPECT_EQ(Split(",a,,b,", ","), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(SplitAny(" a, b,", ", "), (Pieces{"a", "b"}));
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_FALSE(EndsWithIgnoreCase("png", ".PNG"));
}

TEST(Strings, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-.5e1"), -5.0);
    // The last text is one more than the largest 32-bit `int`, so it checks overflow and not
    // syntax.
    for (const char* text : {"", "1.0", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e999", "0x10"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Strings, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(Utf8Length("é😀x"), 3u);
    EXPECT_EQ(Utf16Length("é😀x"), 4u);
    EXPECT_EQ(Utf8Prefix("é😀x", 2), "é😀");
    // After "é" one unit is left, but the emoji needs two, so it is dropped whole.
    EXPECT_EQ(Utf16Prefix("é😀x", 2), "é");
}

} // namespace
} // namespace Engine
