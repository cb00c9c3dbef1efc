#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The plate of a celebration's card, that size: the theme's colours from top to bottom under a rim that lightens
/// upward and a glow, with a dark inlay 28 in from its edge.
void CelebrationPlate(Node& card, Vec2 size);

} // namespace Kit
