#pragma once

#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {

/// Every cell of the reels, or of one of them, takes a picture drawn at random, each from the first `pictureCount` of
/// the symbols' (all of them when there are fewer). It is cosmetic: the first spin lands the server's outcome.
void shuffleInitialMatrix(Reels& reels, int pictureCount, std::optional<int> column = std::nullopt);
/// As the game opens, one reel is shuffled so, and the log says "Script executing in edit mode".
void editorRunOnly(Reels& reels, int column, int pictureCount);

} // namespace Kit::LineSlot
