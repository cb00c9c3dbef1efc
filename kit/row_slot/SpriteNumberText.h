#pragma once

#include "kit/Kit.h"

namespace Kit::Row {

/// An amount in the glyphs of a digit sheet ("<sprite index=d>", the point as glyph 10), with up to three decimals,
/// which can count up from zero. A sign shows nothing.
class SpriteNumberText : public Component {
public:
    explicit SpriteNumberText(Label& textUI, double animationDuration = 0.5)
        : animationDuration(animationDuration), textUI(textUI) {}

    void SetNumber(double value);
    /// Counts from below in steps of the target's own last decimal, never past it.
    void AnimateFromZero(double target);
    void StopAnim() { countUp.Stop(); }
    bool IsCounting() const { return countUp.IsRunning(); }
    double CurrentValue() const { return currentValue; }

    /// Rounded to three decimals, halves to even, without trailing zeros.
    static std::string FormatNumber(double value);
    static std::string ConvertToSpriteText(double value);
    /// Of the number's general form, at most three.
    static int GetDecimalPlaces(double value);
    static double LerpDouble(double a, double b, double t) { return a + (b - a) * t; }

    double animationDuration;
    /// The shape of a count over its time, from 0 to 1: by default flat at both ends.
    std::function<double(double)> animationCurve = [](double t) { return t * t * (3 - 2 * t); };

private:
    void Show(double value);
    Routine AnimateRoutine(double target);

    Ref<Label> textUI;
    RoutineHandle countUp;
    double currentValue = 0;
};

} // namespace Kit::Row
