/*
 * Gives the cells of the whole grid, or of one reel, random pictures to show before a spin has
 * landed.
 */
#include "kit/line_slot/InitialShuffle.h"

namespace Kit::LineSlot {

void shuffleInitialMatrix(Reels& reels, int pictureCount, std::optional<int> column) {
    const GridShape shape = reels.Shape();
    const int drawn = std::min(pictureCount, shape.symbols);
    // Without a picture to draw from, the range below would be empty, so the cells keep what they
    // have.
    if (drawn < 1) return;
    for (int reel = 0; reel < shape.reels; ++reel)
        if (!column || reel == *column)
            for (int row = 0; row < shape.rows; ++row) reels.At({row, reel}).SetSymbol(Random::Range(0, drawn));
}

void editorRunOnly(Reels& reels, int column, int pictureCount) {
    Log::Info("Script executing in edit mode");
    shuffleInitialMatrix(reels, pictureCount, column);
}

} // namespace Kit::LineSlot
