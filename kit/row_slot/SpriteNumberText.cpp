/*
 * Turns an amount into digit-sheet glyph tags and puts them on a label, at once or as a count up
 * from zero. Both ways end in `Show`, which formats the number and maps its characters to glyphs.
 * Starting either one stops a count still running.
 */
#include "kit/row_slot/SpriteNumberText.h"

namespace Kit::Row {

std::string SpriteNumberText::FormatNumber(double value) {
    const double rounded = std::nearbyint(value * 1000) / 1000;
    std::string text = fmt::format("{:.3f}", rounded);
    while (text.back() == '0') text.pop_back();
    // The stripping of zeros halts at the point, so 10 goes "10.000", "10.", "10" and keeps its
    // own zero.
    if (text.back() == '.') text.pop_back();
    // -0.0001 rounds to "-0.000", which the stripping leaves as "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string SpriteNumberText::ConvertToSpriteText(double value) {
    std::string glyphs;
    for (const char character : FormatNumber(value)) {
        if (character >= '0' && character <= '9') glyphs += fmt::format("<sprite index={}>", character - '0');
        else if (character == '.') glyphs += "<sprite index=10>";
    }
    return glyphs;
}

int SpriteNumberText::GetDecimalPlaces(double value) {
    const std::string general = fmt::format("{:.15g}", value);
    const auto point = general.find('.');
    if (point == std::string::npos) return 0;
    return std::min(3, int(general.size() - point - 1));
}

void SpriteNumberText::Show(double value) {
    currentValue = value;
    textUI->SetText(ConvertToSpriteText(value));
}

void SpriteNumberText::SetNumber(double value) {
    countUp.Stop();
    Show(value);
}

void SpriteNumberText::AnimateFromZero(double target) {
    countUp.Stop();
    currentValue = 0;
    countUp = StartRoutine(AnimateRoutine(target));
}

Routine SpriteNumberText::AnimateRoutine(double target) {
    const double step = std::pow(10.0, -GetDecimalPlaces(target));
    for (double elapsed = 0; elapsed < animationDuration;) {
        elapsed += Clock::DeltaTime();
        const double t = std::min(1.0, elapsed / animationDuration);
        // A target of 2.5 has one decimal, so the step is 0.1 and 1.27 shows as 1.2.
        Show(std::floor(LerpDouble(0, target, animationCurve(t)) / step) * step);
        co_await NextFrame();
    }
    // The floor can land a step short in binary, so the end is set outright; a duration of zero
    // comes straight here.
    Show(target);
}

} // namespace Kit::Row
