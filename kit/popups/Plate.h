#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The rim of a feature's plate: its corners (round ends by default), its width and its colour (the accent where none
/// is given).
struct PlateRim {
    float radius = Shape::round;
    float width = 5;
    std::optional<Color> color = {};
};

/// The look of a feature's plate, a counter's or a card's: the theme's colours from top to bottom under a flat rim that
/// glows at half its strength.
PanelOptions FeaturePlateLook(Vec2 size, PlateRim rim = {});

/// The look of a celebration card's plate: the theme's colours from top to bottom under a rim of the accent that
/// lightens upward, and a glow.
PanelOptions CelebrationPlateLook(Vec2 size, float radius = 64, float rimWidth = 12);

/// The plate of a celebration's card, that size, in that look, with a dark inlay 28 in from its edge.
void CelebrationPlate(Node& card, Vec2 size);

} // namespace Kit
