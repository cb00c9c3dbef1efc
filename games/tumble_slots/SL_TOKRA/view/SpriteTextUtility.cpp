/*
 * Turns amounts, counts and multipliers into strings of sprite tags, or into plain text for a
 * label without the SpriteAsset mark. UseGlyphs sets that mark together with the glyph sheet, and
 * HasSpriteAsset reads it to choose the form. NumberText settles the digits first, so both forms
 * show the same number.
 */
#include "SpriteTextUtility.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr std::string_view DotSprite = "<sprite=10>";
constexpr std::string_view DollarSprite = "<sprite=11>";
constexpr std::string_view XSprite = R"(<sprite name="x">)";

// No label counts as one with glyphs, so a null pointer yields sprite tags.
bool HasSpriteAsset(const Label* label) { return !label || label->GetNode().Get<SpriteAsset>(); }

} // namespace

Label& UseGlyphs(Label& label) {
    label.SetGlyphSheet(Assets::GetGlyphSheet("digits"));
    label.GetNode().GetOrAdd<SpriteAsset>();
    return label;
}

namespace SpriteTextUtility {

std::string NumberText(double amount, bool forceTwoDecimals) {
    // Negative amounts show as 0. Unforced, 12.0004 gives "12", while 12.5 keeps two decimals.
    amount = std::max(amount, 0.0);
    if (!forceTwoDecimals) {
        const double whole = std::nearbyint(amount);
        if (std::abs(amount - whole) < 0.001) return fmt::format("{:.0f}", whole);
    }
    return FormatFixed(amount, 2);
}

void AppendSpriteChars(std::string& builder, std::string_view source, bool includeDot) {
    for (const char character : source) {
        // Characters other than digits and the point are dropped, so signs have to be added
        // separately.
        if (character >= '0' && character <= '9') builder += fmt::format("<sprite={}>", character - '0');
        else if (character == '.' && includeDot) builder += DotSprite;
    }
}

std::string FormatSpriteAmount(double amount, bool forceTwoDecimals, bool includeDollar) {
    std::string builder;
    // Room for ten digits with the dollar and the point: 100 + 11 + 11 = 122 characters.
    builder.reserve(128);
    if (includeDollar) builder += DollarSprite;
    AppendSpriteChars(builder, NumberText(amount, forceTwoDecimals), true);
    return builder;
}

std::string FormatWithSpriteAsset(double amount, const Label* label, bool includeDollar, bool forceTwoDecimals) {
    if (HasSpriteAsset(label)) return FormatSpriteAmount(amount, forceTwoDecimals, includeDollar);
    return (includeDollar ? "$" : "") + NumberText(amount, forceTwoDecimals);
}

std::string FormatCount(int count) {
    std::string builder;
    AppendSpriteChars(builder, std::to_string(std::max(count, 0)), false);
    return builder;
}

std::string FormatCountWithSpriteAsset(int count, const Label* label) {
    return HasSpriteAsset(label) ? FormatCount(count) : std::to_string(std::max(count, 0));
}

std::string FormatTopTumbleWin(double amount, const Label* label, bool forceTwoDecimals) {
    return FormatWithSpriteAsset(amount, label, false, forceTwoDecimals);
}

std::string FormatTopTumbleWinFormula(double baseWin, int runningMultiplier, const Label* label) {
    // All three pieces test the same label, so the forms never mix. Plain, 12.5 and 3 give "12.50
    // x 3".
    const std::string sign = HasSpriteAsset(label) ? std::string(XSprite) : "x";
    return FormatTopTumbleWin(baseWin, label, true) + " " + sign + " " +
           FormatCountWithSpriteAsset(runningMultiplier, label);
}

std::string FormatBombMultiplier(int multiplier) {
    if (multiplier < 1) return {};
    // No label is asked for: the result is always tags, so its label needs the glyph sheet.
    return FormatCount(multiplier) + std::string(XSprite);
}

} // namespace SpriteTextUtility
} // namespace Platform::Games::SL_TOKRA
