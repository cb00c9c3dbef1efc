#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

/// Builds the betting table in its layers: the thirty areas, the chip selector, the bet buttons and panels, the
/// phase banner and the chip flights, and adds their components to the room.
void BuildTable(Room& room, Layers& layers);

} // namespace Platform::Games::ML_JEVO
