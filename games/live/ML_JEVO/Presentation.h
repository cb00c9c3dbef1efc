#pragma once

// Builds the round's presentation and the side panels into the layers of the room, and hands each to the room.
// The scene calls it once, after the layers exist and before the round loop starts.

#include "Room.h"

namespace Platform::Games::ML_JEVO {

void BuildPresentation(Node& root, Room& room, const Layers& layers);

} // namespace Platform::Games::ML_JEVO
