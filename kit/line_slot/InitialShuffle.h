#pragma once

#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {

/// As the game opens, the cells of one reel take pictures drawn at random, each from the first `pictureCount` of the
/// symbols' (all of them when there are fewer), and the log says "Script executing in edit mode". It is cosmetic: the
/// first set-up then draws the whole window anew.
void shuffleInitialMatrix(Reels& reels, int column, int pictureCount);

} // namespace Kit::LineSlot
