#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The look of a celebration card's plate: the theme's colours from top to bottom under a rim of the accent that
/// lightens upward, and a glow.
PanelOptions CelebrationPlateLook(Vec2 size, float radius = 64, float rimWidth = 12);

/// The plate of a celebration's card, that size, in that look, with a dark inlay 28 in from its edge.
void CelebrationPlate(Node& card, Vec2 size);

} // namespace Kit
