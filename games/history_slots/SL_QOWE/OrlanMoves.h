#pragma once

#include "FeatureVideos.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QOWE {

/// Where the dancer stands for a cell's move, and which move it is: 0 and 1 the left and right leg, 2 and 3 the arms,
/// 4 and 5 the fingers; any other reveals the cell without a move.
struct MovesPosition {
    Vec2 position;
    int animationType = -1;
};

/// The dancer of the free games, who reveals their wilds. New DrumOn sticky wilds: the film of the move, then for each
/// new cell in turn a move of one body part in two halves, the cell's overlay revealed during the second. VelvetRogue:
/// the move of that spin (five, one a spin), then the overlays of every reel that turned wild, together. The moves are
/// the sequences "orlan/..." and "velvet-move/N", the overlays "reveal" and "reel-reveal".
class OrlanMoves : public Component {
public:
    OrlanMoves(Node& board, FeatureVideos& videos);

    /// Places the moves and the overlays over the cells; `cellAt` is a cell's centre.
    void Arrange(const std::function<Vec2(int row, int column)>& cellAt, Vec2 cellSize, int reels, int rows);

    /// Cells as (row, column). Each ends when the moves are done and their overlays are put away.
    Routine PlayRevealSequence(std::vector<std::pair<int, int>> cells);
    Routine PlayVelvetRogueRevealSequence(int spinNumber, std::vector<int> columns);
    bool AllMovesDone() const { return allMovesDone; }

    std::vector<std::vector<MovesPosition>> drumonmovesPosition;
    std::vector<Vec2> velvetroguemovesPosition;

private:
    Routine PlayMoveForSlot(int column, int row);
    Routine PlayVelvetRogueMove(int spinNumber);
    /// Shows an overlay and plays it once; it stays shown until its sequence ends.
    Routine Reveal(Ref<ImageAnimation> overlay, std::vector<Ref<Node>>& revealed, int& pending);
    static Routine PlayOnce(ImageAnimation& animator, const std::string& sequence, float speed);
    ImageAnimation* SlotObject(int column, int row) const;

    Ref<FeatureVideos> videoManager;
    Ref<Node> board, mainAnimationObj, mainVelvetRogueAnimationObj;
    Ref<ImageAnimation> animationObjAnim, velvetRogueAnimationObj;
    /// By column, then row; and by reel.
    std::vector<std::vector<Ref<ImageAnimation>>> slotObjs;
    std::vector<Ref<ImageAnimation>> rowObjsVelvetRogue;
    std::vector<Ref<Node>> revealedSlots, revealedRows;
    int pendingSlotReveals = 0, pendingRowReveals = 0;
    bool sequenceRunning = false, velvetRogueSequenceRunning = false;
    bool allMovesDone = true;
};

} // namespace Platform::Games::SL_QOWE
