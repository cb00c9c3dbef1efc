/*
 * Turns amounts, spin counts and multipliers into display text, as plain figures or sprite glyphs,
 * each from its arguments alone.
 */
#include "Amounts.h"

#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_DUMO {

std::string FormatStaticValue(double value) { return value <= 0 ? "00.00" : FormatNumber(value, "0.###"); }

std::string FormatSpriteText(std::string_view input) { return ToSpriteText(input, "0123456789.,"); }

std::string GetAnimationFormat(double resultAmount) {
    const int places = Slot::GetDecimalPlaces(resultAmount, 3);
    return places <= 1 ? "0.0" : places == 2 ? "0.00" : "0.000";
}

std::string CountText(double value, double target) {
    // The target picks the format, so the decimals hold still during a count: towards 2.25, a step
    // of 1 reads 1.00.
    return target <= 0 ? "00.00" : FormatNumber(value, GetAnimationFormat(target));
}

std::string CoinAmountText(double amount) { return SpriteNumberFormatter::Format(amount, 3, false); }

std::string CantinaText(int value) {
    // The sign is dropped: -3 reads as 3.
    return "<sprite=10>" + SpriteNumberFormatter::Render(std::to_string(std::abs(value)));
}

std::string MultiplierText(double multiplier) { return "X" + FormatNumber(multiplier); }

} // namespace Platform::Games::SL_DUMO
