#pragma once

#include "kit/line_slot/LineButtons.h"
#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;
using namespace Kit::LineSlot;

/// The buttons of lines 1 to `count`, half at each side of the reels: while the pointer is over one, its line shows
/// over the reels, through the middle of its cells.
void BuildLineButtons(Node& parent, Reels& reels, int count, std::function<const PayLine*(int number)> lineOf);

} // namespace Platform::Games::SL_PINWE
