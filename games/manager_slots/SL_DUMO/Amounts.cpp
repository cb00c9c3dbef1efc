#include "Amounts.h"

#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_DUMO {

std::string FormatStaticValue(double value) { return value <= 0 ? "00.00" : FormatNumber(value, "0.###"); }

std::string FormatSpriteText(std::string_view input) {
    std::string glyphs;
    for (const char character : input) {
        if ((character >= '0' && character <= '9') || character == '.' || character == ',')
            glyphs += SpriteNumberFormatter::Render(std::string_view(&character, 1));
        else glyphs += character;
    }
    return glyphs;
}

int GetDecimalPlaces(double value) {
    const std::string plain = FormatNumber(std::nearbyint(value * 1000) / 1000, "0.###");
    const std::size_t point = plain.find('.');
    return point == std::string::npos ? 0 : int(plain.size() - point - 1);
}

std::string GetAnimationFormat(double resultAmount) {
    const int places = GetDecimalPlaces(resultAmount);
    return places <= 1 ? "0.0" : places == 2 ? "0.00" : "0.000";
}

std::string CountText(double value, double target) {
    return target <= 0 ? "00.00" : FormatNumber(value, GetAnimationFormat(target));
}

std::string CoinAmountText(double amount) { return SpriteNumberFormatter::Render(FormatNumber(amount, "0.###")); }

std::string CantinaText(int value) {
    std::string text = "<sprite=10>";
    for (const char digit : std::to_string(std::abs(value))) text += fmt::format("<sprite={}>", digit - '0');
    return text;
}

std::string MultiplierText(double multiplier) { return "X" + FormatNumber(multiplier); }

} // namespace Platform::Games::SL_DUMO
