#pragma once

#include "FeatureVideos.h"

namespace Platform::Games::SL_QOWE {

/// The dancer of the free games, who reveals their wilds: for new DrumOn sticky wilds the film of the move and then a
/// step to each new cell; for VelvetRogue a step over each reel that turns wild. It needs the rig "dancer".
class CharacterMoves : public Component {
public:
    /// `board` is where the cells are.
    CharacterMoves(Node& board, FeatureVideos& videos);

    /// Each ends when the moves are done.
    Routine PlayRevealSequence(std::vector<std::pair<int, int>> cells);
    Routine PlayVelvetRogueRevealSequence(int spinNumber, std::vector<int> columns);
    bool AllMovesDone() const { return allMovesDone; }
    /// A cell's place on the board.
    std::function<Vec2(int row, int column)> cellAt = [](int, int) { return Vec2(); };

private:
    Routine Step(Vec2 to);

    Ref<FeatureVideos> videos;
    Ref<Node> dancer;
    Ref<RigGraphic> rig;
    bool allMovesDone = true;
};

} // namespace Platform::Games::SL_QOWE
