/*
 * Pins the texts that the formatter makes, with the labels of the digit slots built on nodes of
 * the test scene.
 */
#include "kit/slot_controller/TextFormatter.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Controller::TextFormatter {
namespace {

using TextFormatterTest = SceneTest;

TEST_F(TextFormatterTest, OnlySignificantDecimalsShow) {
    const std::vector<std::tuple<double, int, int>> cases{{12.5, 0, 1}, {100, 0, 0},   {0.125, 0, 3}, {1.2345, 0, 3},
                                                          {0.1, 2, 2},  {0.001, 0, 3}, {0.0004, 0, 0}};
    for (const auto& [value, least, decimals] : cases)
        EXPECT_EQ(GetSignificantDecimals(value, least), decimals) << value;
    EXPECT_EQ(FormatMoney(5), "5.00");
    EXPECT_EQ(FormatMoney(0.125), "0.125");
    // The double nearest to 2.005 lies just below it, so this expects rounding by the decimal as
    // written, away from zero.
    EXPECT_EQ(FormatMoneyFixed2(-2.005), "-2.01");
}

TEST_F(TextFormatterTest, PaysCountDownFromFiveInTheirLinesOwnWords) {
    const std::vector<double> multiples{12.5, 4, 0.1};
    EXPECT_EQ(FormatPaysByCount(multiples, 1, "{}x - {}X \n"), "5x - 12.5X \n4x - 4X \n3x - 0.1X \n");
    // 0.1 * 3 is slightly more than 0.3 as a double, and the text must not show it.
    EXPECT_EQ(FormatPaysByCount(multiples, 3, "{}X - {}\n"), "5X - 37.5\n4X - 12\n3X - 0.3\n");
    const std::vector<double> whole{100, 40, 10, 2};
    EXPECT_EQ(FormatPaysByCount(whole, 0.25, "{}x {} \n"), "5x 25 \n4x 10 \n3x 2.5 \n2x 0.5 \n");
    EXPECT_EQ(FormatPaysByCount(std::vector<double>{}, 2, "{}x {}"), "");
}

TEST_F(TextFormatterTest, SpriteTextsPickThePointAndDropTheSign) {
    EXPECT_EQ(FormatSprite(-2.5, 1), "<sprite=2><sprite=10><sprite=5>");
    EXPECT_EQ(FormatSprite(2.5, 1, Point::At11), "<sprite=2><sprite=11><sprite=5>");
    EXPECT_EQ(FormatSpriteFraction(3, 10), "<sprite=3><sprite=10><sprite=1><sprite=0>");
}

TEST_F(TextFormatterTest, DigitSlotsFillFromTheRight) {
    std::vector<Ref<Label>> slots;
    for (int index = 0; index < 5; ++index) slots.emplace_back(root.AddChild("Slot").Add<Label>());
    // Reads a hidden slot as "_" by its alpha, since its label keeps whatever text it had.
    const auto shown = [&](double value) {
        ApplyMoneyDigits(slots, value);
        std::string text;
        for (const Ref<Label>& slot : slots) text += slot->Alpha() > 0 ? slot->GetText() : "_";
        return text;
    };
    EXPECT_EQ(shown(1234.5), "23450");
    // The slots are used again: the first two still hold 2 and 3 from the line before and must be
    // hidden now.
    EXPECT_EQ(shown(2.5), "__250");
}

} // namespace
} // namespace Kit::Controller::TextFormatter
