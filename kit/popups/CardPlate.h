#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The plate of a celebration's card, in the bundle's "primary", "dark" and "accent": a glowing plate named "Plate"
/// of `size`, with a darker "Inlay" inside its rim. The card's texts and buttons go above both.
void BuildCardPlate(Node& card, Vec2 size);

} // namespace Kit
