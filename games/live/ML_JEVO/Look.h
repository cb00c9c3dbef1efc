#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

inline constexpr Color Gold = Rgb(0xffd76a), Cream = Rgb(0xfff3d6), Lacquer = Rgb(0x7a1212);

/// Display type with a dark outline, for everything printed on the table.
TextStyle Lettering(float size, Color color = Cream);
/// Dark red lacquer in a thin gold rim.
Shape Lacquered(float radius = 28);
/// Presses shrink it to 0.95 at once.
Button& Pressable(Button& button);

} // namespace Platform::Games::ML_JEVO
