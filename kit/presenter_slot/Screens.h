#pragma once

#include "kit/Kit.h"

namespace Kit::Presenter {

/// A plate in the palette, with a glowing border, for the cards and popups of the features.
Node& Card(Node& parent, const std::string& name, Vec2 size);
/// The features' main button: Start, Take, Collect.
Button& MainButton(Node& parent, const std::string& name, Vec2 at, const std::string& text);

} // namespace Kit::Presenter
