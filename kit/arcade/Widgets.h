#pragma once

#include "kit/Kit.h"

namespace Kit::Arcade {

/// An amount with two decimals.
inline std::string Money(double amount) { return FormatNumber(amount, "F2"); }

/// The dark plate behind a number, rimmed in the theme's accent.
Shape Well(const Node& inside, float radius = 24);

/// A caption and a number between the buttons "Minus" and "Plus".
struct Stepper {
    Ref<Label> value;
    Ref<Button> minus, plus;

    void SetInteractable(bool on) const;
    /// The listener is told whether the step is upward.
    void OnStep(const Owner& owner, const std::function<void(bool up)>& listener) const;
};
Stepper BuildStepper(Node& parent, std::string name, const Place& place, const std::string& caption);

/// A small heading at the left end of a box of that width.
Label& Heading(Node& parent, const std::string& text, const Place& place);

/// Gives the chosen button of a group the theme's accent, and the others glass. None is chosen at -1.
void MarkChosen(std::span<const Ref<Button>> group, int chosen);

/// An emitter of golden sparks that rests until it is played.
Particles& BuildSparks(Node& parent, Vec2 at, Vec2 area);

} // namespace Kit::Arcade
