#include "kit/line_slot/InitialShuffle.h"

namespace Kit::LineSlot {

void shuffleInitialMatrix(Reels& reels, int column, int pictureCount) {
    Log::Info("Script executing in edit mode");
    const GridShape shape = reels.Shape();
    const int drawn = std::min(pictureCount, shape.symbols);
    if (drawn < 1 || column < 0 || column >= shape.reels) return;
    for (int row = 0; row < shape.rows; ++row) reels.At({row, column}).SetSymbol(Random::Range(0, drawn));
}

} // namespace Kit::LineSlot
