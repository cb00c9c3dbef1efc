/*
 * Checks the tags that the formatter writes, the decimals that it counts and what reaches the
 * labels. The plain tests compare results only, while those on `SpriteNumberLabelTest` also read
 * the log and real labels. The warning flag is static and is not reset between tests, so the test
 * that counts warnings depends on no earlier one in the process having rendered an unsupported
 * character.
 */
#include "kit/widgets/SpriteNumberFormatter.h"

#include <tuple>

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using Formatter = SpriteNumberFormatter;

/// The glyph indices of a tag string, by their tags: "1 11 2" for "<sprite=1><sprite=11><sprite=2>".
std::string Glyphs(std::string tags) {
    // Takes what stands between "<sprite=" (8 characters) and the next space or '>', so tinted
    // tags read the same as plain ones: "<sprite=10 tint=1>" gives "10".
    std::string indices;
    for (std::size_t at = tags.find("<sprite="); at != std::string::npos; at = tags.find("<sprite=", at + 1)) {
        const std::size_t end = tags.find_first_of(" >", at);
        indices += (indices.empty() ? "" : " ") + tags.substr(at + 8, end - at - 8);
    }
    return indices;
}

TEST(SpriteNumberFormatterTest, AmountsBecomeTheGlyphsOfTheirDigitsPointAndGroups) {
    struct Case {
        std::string tags, glyphs;
    };
    // The small values sit on either side of the rounding at three decimals: 0.0004 falls to 0 and
    // loses its point, 0.0005 rises to 0.001. As a double 2.675 lies slightly below its decimal
    // form, yet 2.68 is expected, so rounding has to go by the decimal digits.
    const std::vector<Case> cases = {
        {Formatter::Format(1234.5), "1 11 2 3 4 10 5"},
        {Formatter::Format(1234.5, 2, true), "1 11 2 3 4 10 5"},
        {Formatter::Format(12), "1 2"},
        {Formatter::Format(12.5), "1 2 10 5"},
        {Formatter::Format(0), "0"},
        {Formatter::Format(0.0004), "0"},
        {Formatter::Format(0.0005), "0 10 0 0 1"},
        {Formatter::Format(2.675, 2), "2 10 6 8"},
        {Formatter::Format(1000000, 0, true), "1 11 0 0 0 11 0 0 0"},
        {Formatter::Format(1234.5, 3, false), "1 2 3 4 10 5"},
        {Formatter::FormatFixed(12, 2), "1 2 10 0 0"},
        {Formatter::FormatFixed(5, 2), "5 10 0 0"},
        {Formatter::FormatFixed(5.5, 0), "6"},
    };
    // The raw tags are printed on a failure, since the glyph list alone would hide a malformed
    // tag.
    for (const Case& each : cases) EXPECT_EQ(Glyphs(each.tags), each.glyphs) << each.tags;
    // Nothing stands between the tags.
    EXPECT_EQ(Formatter::Format(12.5), "<sprite=1><sprite=2><sprite=10><sprite=5>");
}

TEST(SpriteNumberFormatterTest, TintedGlyphsTakeTheLabelsColour) {
    // A cell's amount: no groups, tinted.
    const std::string tags = Formatter::Format(1234.5, 3, false, true);
    // The point is tinted like the digits; an untinted one would keep its own colour when the
    // label is recoloured.
    EXPECT_EQ(tags, "<sprite=1 tint=1><sprite=2 tint=1><sprite=3 tint=1><sprite=4 tint=1><sprite=10 tint=1>"
                    "<sprite=5 tint=1>");
}

TEST(SpriteNumberFormatterTest, DecimalsUsedCountsWhatFormatWouldShow) {
    EXPECT_EQ(Formatter::DecimalsUsed(2.25), 2);
    EXPECT_EQ(Formatter::DecimalsUsed(2), 0);
    EXPECT_EQ(Formatter::DecimalsUsed(12.5, 3), 1);
    EXPECT_EQ(Formatter::DecimalsUsed(0.1234, 3), 3);
    // A limit of 0 or below returns before any pattern is built, so the decimals of the value do
    // not matter.
    EXPECT_EQ(Formatter::DecimalsUsed(2.25, 0), 0);
    EXPECT_EQ(Formatter::DecimalsUsed(2.25, -1), 0);
}

TEST(SpriteNumberFormatterTest, DecimalsUsedSeesTheDecimalValueNotItsBinaryNoise) {
    // Each case as the server writes it: what the three shown decimals need, halves going away from zero.
    const std::tuple<double, int, int> cases[] = {
        {0.1 + 0.2, 3, 1},    {1.005, 2, 2},       {2.675, 2, 2},      {1.0005, 3, 3},  {0.0004, 3, 0},
        {1e-7, 3, 0},         {7.0, 3, 0},         {-2.25, 3, 2},      {-0.0004, 3, 0}, {1.2345, 3, 3},
        {68107305.578, 3, 3}, {68107305.57, 3, 2}, {1e15 + 0.5, 3, 0}, {1e20, 3, 0},    {19.99, 3, 2},
    };
    for (const auto& [value, most, decimals] : cases)
        EXPECT_EQ(Formatter::DecimalsUsed(value, most), decimals) << value << " with at most " << most;
}

struct SpriteNumberLabelTest : SceneTest {};

// The call with -5 has to come first, as the count below looks for the warning that quotes '-' and
// "-5". The later calls drop characters too and must stay silent.
TEST_F(SpriteNumberLabelTest, ACharacterWithoutAGlyphIsDroppedWithOneWarningInTheProcess) {
    EXPECT_EQ(Formatter::Format(-5), "<sprite=5>");
    EXPECT_EQ(Formatter::Format(-12.5), "<sprite=1><sprite=2><sprite=10><sprite=5>");
    EXPECT_EQ(Formatter::Render("$7"), "<sprite=7>");
    // No character written for a NaN is a digit, a point or a comma, so nothing is left.
    EXPECT_EQ(Formatter::Format(std::numeric_limits<double>::quiet_NaN()), "");
    const auto warnings = std::ranges::count_if(logLines, [](const std::string& line) {
        return line.find("[SpriteNumberFormatter] '-' in \"-5\"") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    // Counts every warning of the formatter, whichever character it names, so a second one for '$'
    // or the NaN would fail here.
    EXPECT_EQ(std::ranges::count_if(
                  logLines,
                  [](const std::string& line) { return line.find("[SpriteNumberFormatter]") != std::string::npos; }),
              1);
}

TEST_F(SpriteNumberLabelTest, ApplyWritesEveryLabelThatIsGivenAndClearLeavesThemEmpty) {
    Label& landscape = root.AddChild("Landscape").Add<Label>();
    Label& portrait = root.AddChild("Portrait").Add<Label>();
    // Passes by not crashing; the next call then shows that one missing label does not keep the
    // other from being written.
    Formatter::Apply(nullptr, nullptr, 3);
    Formatter::Apply(&landscape, nullptr, 3);
    EXPECT_EQ(landscape.GetText(), "<sprite=3>");
    EXPECT_EQ(portrait.GetText(), "");
    Formatter::Apply(&landscape, &portrait, 4.5, 3, true, true);
    EXPECT_EQ(portrait.GetText(), "<sprite=4 tint=1><sprite=10 tint=1><sprite=5 tint=1>");
    EXPECT_EQ(portrait.GetText(), landscape.GetText());
    // One fixed decimal keeps the zero that `Apply` would leave out: 4 becomes "4.0".
    Formatter::ApplyFixed(&portrait, 4, 1);
    EXPECT_EQ(portrait.GetText(), "<sprite=4><sprite=10><sprite=0>");
    Formatter::Clear(&landscape, &portrait);
    EXPECT_EQ(landscape.GetText(), "");
    EXPECT_EQ(portrait.GetText(), "");
    // These reach the overloads for a single label, which have null checks of their own.
    Formatter::Apply(nullptr, 1);
    Formatter::Clear(nullptr);
}

} // namespace
} // namespace Kit
