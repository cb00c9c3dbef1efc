#pragma once

#include "kit/slot_client/Client.h"

namespace Kit {

/// How much lower than the logo an upright plate stands.
constexpr float PlateDrop = 30;

/// The place of a feature's plate, a band as wide as the logo that stands in for it: the logo's place, and upright
/// `PlateDrop` lower, so that in a short window it clears the line count at the top and still stays above the
/// jackpots.
Node& PlateInLogoPlace(const Slot::Client& client, const std::string& name, const Slot::LayoutOptions& layout = {});

} // namespace Kit
