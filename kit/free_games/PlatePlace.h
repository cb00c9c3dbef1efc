#pragma once

#include "kit/slot_client/Client.h"

namespace Kit {

/// How much lower than the logo an upright plate stands.
constexpr float PlateDrop = 30;

/// The place of a feature's plate, a band as wide as the logo that stands in for it: the logo's place, and upright
/// `PlateDrop` lower, so that in a short window it clears the line count at the top and still stays above the
/// jackpots.
Node& PlateInLogoPlace(const Slot::Client& client, const std::string& name, const Slot::LayoutOptions& layout = {});

/// The look of a plate in that place: the theme's colours from top to bottom, round ends, and a rim `rimWidth` wide in
/// `rim` (the accent where none is given) that glows at half its strength.
PanelOptions LogoPlate(Vec2 size, float rimWidth = 5, std::optional<Color> rim = {});

} // namespace Kit
