/*
 * Turns amounts into text by settling the number of decimals first and then, for sprites and digit
 * slots, rewriting the plain text character by character.
 */
#include "kit/slot_controller/TextFormatter.h"

#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Kit::Controller::TextFormatter {
namespace {

// A character's place in the string is its glyph's number, so the order must match the sheet: the
// point is 10 here and 11 below, after the slash.
constexpr std::string_view pointAt10 = "0123456789.";
constexpr std::string_view pointAt11 = "0123456789/.";

} // namespace

int GetSignificantDecimals(double value, int least) {
    return std::max(least, SpriteNumberFormatter::DecimalsUsed(value, 3));
}

std::string FormatMoney(double value) { return FormatFixed(value, GetSignificantDecimals(value, 2)); }

std::string FormatMoneyFixed2(double value) { return FormatFixed(value, 2); }

std::string FormatPaysByCount(std::span<const double> multipliers, double bet, std::string_view line) {
    std::string text;
    for (int place = 0; place < std::ssize(multipliers); ++place)
        text += fmt::format(fmt::runtime(line), 5 - place, FormatNumber(multipliers[place] * bet));
    return text;
}

std::string FormatSprite(double value, int decimals, Point point) {
    // The sign goes before the text is made, as neither sheet has a glyph for it.
    return ToSpriteText(FormatFixed(std::abs(value), decimals), point == Point::At10 ? pointAt10 : pointAt11);
}

std::string FormatSpriteAmount(double value, int leastDecimals, Point point) {
    return FormatSprite(value, GetSignificantDecimals(value, leastDecimals), point);
}

std::string FormatSpriteFraction(int numerator, int denominator) {
    return ToSpriteText(Replace(fmt::format("{}/{}", numerator, denominator), "-", ""), pointAt11);
}

void ApplyMoneyDigits(std::span<const Ref<Label>> slots, double value) {
    const std::string digits = Replace(FormatMoneyFixed2(value), ".", "");
    // Signed, because it starts below zero when slots are left over: 2.5 gives "250", and with
    // five slots the index starts at -2 and hides two. For 1234.5 it starts at 1 and skips the
    // leading digit.
    auto index = std::ssize(digits) - std::ssize(slots);
    for (const Ref<Label>& slot : slots) {
        slot->SetAlpha(index < 0 ? 0 : 1);
        if (index >= 0) slot->SetText(digits.substr(index, 1));
        ++index;
    }
}

} // namespace Kit::Controller::TextFormatter
