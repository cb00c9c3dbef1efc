/*
 * Plays the dancer's moves over the reels and uncovers the new wilds in step with them. Arrange
 * has to run first, since it fills the positions and overlays that the sequences look up by column
 * and row. PlayRevealSequence takes its cells one after another, while
 * PlayVelvetRogueRevealSequence plays one move and then uncovers its reels together. Both start
 * overlays through Reveal, which counts the running ones and lists the shown ones, so that a
 * sequence can wait for the count to reach zero and then hide them. Each sequence has its own
 * flag, count and list, but they share `allMovesDone`.
 */
#include "OrlanMoves.h"

namespace Platform::Games::SL_QOWE {
namespace {

struct CellMove {
    const char* part;
    // Playback speeds of the move's first and second half, handed to PlayOnce.
    float firstSpeed, secondSpeed;
};
/// By animation type.
constexpr std::array<CellMove, 6> cellMoves{{{"left-leg", 36, 15},
                                             {"right-leg", 36, 15},
                                             {"left-arm", 19, 10},
                                             {"right-arm", 19, 10},
                                             {"left-finger", 12, 10},
                                             {"right-finger", 12, 10}}};
/// By VelvetRogue spin.
constexpr std::array<float, 5> velvetRogueSpeeds{50, 70, 40, 40, 70};

/// Reaching with the left side, the dancer stands to the cell's right, and the other way round; legs reach down.
constexpr std::array<std::array<int, 5>, 3> cellTypes{{{2, 2, 2, 3, 3}, {4, 4, 5, 5, 5}, {0, 0, 0, 1, 1}}};
constexpr Vec2 dancerSize{300, 300};

} // namespace

// Builds the two stages, one for each kind of free games, and keeps them hidden; a stage is shown
// only while its move plays.
OrlanMoves::OrlanMoves(Node& area, FeatureVideos& videos) : videoManager(videos), board(area) {
    mainAnimationObj = Group(area, "DancerStage");
    Image& dancer = Picture(*mainAnimationObj, "Dancer", {.size = dancerSize, .sprite = "drifter"});
    animationObjAnim = dancer.GetNode().Add<ImageAnimation>();
    mainVelvetRogueAnimationObj = Group(area, "VelvetStage");
    Image& velvet = Picture(*mainVelvetRogueAnimationObj, "VelvetDancer", {.size = dancerSize, .sprite = "zeph"});
    velvetRogueAnimationObj = velvet.GetNode().Add<ImageAnimation>();
    for (const Ref<Node>& stage : {mainAnimationObj, mainVelvetRogueAnimationObj}) stage->SetActive(false);
}

void OrlanMoves::Arrange(const std::function<Vec2(int row, int column)>& cellAt, Vec2 cellSize, int reels, int rows) {
    Node& overlays = Group(*board, "Reveals");
    // The dancer's position is held within this distance of the middle: on a board 1000 wide, 500
    // - 100 = 400 to either side. The board must be at least 200 wide, or the bounds given to
    // std::clamp would cross.
    const float reach = board->Size().x / 2 - dancerSize.x / 3;
    drumonmovesPosition.assign(reels, {});
    slotObjs.assign(reels, {});
    for (int column = 0; column < reels; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Cells beyond the 3 by 5 table get -1, which PlayMoveForSlot answers by revealing
            // them without a move.
            const int type =
                row < int(cellTypes.size()) && column < int(cellTypes[row].size()) ? cellTypes[row][column] : -1;
            // Even types are the left limbs, so the offset is positive. With cells of 200 by 160,
            // a left arm stands at +110, +16 from the cell's centre and a left leg at +90, +56.
            const float side = type % 2 == 0 ? 1.0f : -1.0f;
            const bool leg = type == 0 || type == 1;
            const Vec2 at = cellAt(row, column);
            const Vec2 stand = at + Vec2(side * cellSize.x * (leg ? 0.45f : 0.55f), cellSize.y * (leg ? 0.35f : 0.1f));
            drumonmovesPosition[column].push_back({{std::clamp(stand.x, -reach, reach), stand.y}, type});
            Image& overlay = Picture(overlays, fmt::format("Reveal{}", row * reels + column),
                                     {.at = at, .size = cellSize * 0.9f, .sprite = "symbol/0"});
            ImageAnimation& reveal = ImageAnimation::On(overlay, Frames::Named("reveal"), false);
            slotObjs[column].emplace_back(reveal);
            overlay.GetNode().SetActive(false);
        }
        // The midpoint of the outer cells centres the overlay on the whole reel, whatever the
        // number of rows.
        const Vec2 top = cellAt(0, column), bottom = cellAt(rows - 1, column);
        Image& overlay = Picture(overlays, fmt::format("ReelReveal{}", column),
                                 {.at = (top + bottom) / 2.0f,
                                  .size = {cellSize.x, cellSize.y * float(rows)},
                                  .sprite = "stacked-column",
                                  .fit = Fit::Stretch});
        rowObjsVelvetRogue.emplace_back(ImageAnimation::On(overlay, Frames::Named("reel-reveal"), false));
        overlay.GetNode().SetActive(false);
    }
    // One place for each VelvetRogue move, across the board.
    velvetroguemovesPosition.clear();
    // Spreads the five places evenly: with a reach of 400, x runs -400, -200, 0, 200, 400, and the
    // odd spins stand 60 off the line of the even ones.
    for (int spin = 0; spin < int(velvetRogueSpeeds.size()); ++spin)
        velvetroguemovesPosition.push_back({reach * (float(spin) / 2 - 1), spin % 2 ? 60.0f : 0.0f});
}

// Swaps a sequence into the animator and waits until it has played through. One animator serves
// all moves of its dancer, so the old animation is stopped before its frames and speed are
// replaced. An empty sequence returns at once and leaves the animator untouched.
Routine OrlanMoves::PlayOnce(ImageAnimation& animator, const std::string& sequence, float speed) {
    std::vector<Sprite> frames = Frames::Named(sequence).textureArray;
    if (frames.empty()) co_return;
    animator.StopAnimation();
    animator.textureArray = std::move(frames);
    animator.AnimationSpeed = speed;
    animator.doLoopAnimation = false;
    animator.StartAnimation();
    co_await animator.UntilDone();
}

ImageAnimation* OrlanMoves::SlotObject(int column, int row) const {
    if (column < 0 || column >= int(slotObjs.size()) || row < 0 || row >= int(slotObjs[column].size())) return nullptr;
    return slotObjs[column][row].Get();
}

Routine OrlanMoves::PlayRevealSequence(std::vector<std::pair<int, int>> cells) {
    if (cells.empty()) co_return;
    co_await WaitWhile([this] { return sequenceRunning; });
    co_await videoManager->PlayVideo(1);
    sequenceRunning = true;
    allMovesDone = false;
    revealedSlots.clear();
    pendingSlotReveals = 0;
    // The pairs are (row, column) but PlayMoveForSlot takes the column first. Each move is
    // awaited, because the one dancer cannot be at two cells.
    for (const auto& [row, column] : cells) co_await PlayMoveForSlot(column, row);
    // The last cell's overlay may still be playing when its move ends; hiding it without this wait
    // would cut it short.
    co_await WaitWhile([this] { return pendingSlotReveals >= 1; });
    for (const Ref<Node>& shown : std::exchange(revealedSlots, {}))
        if (shown) shown->SetActive(false);
    sequenceRunning = false;
    allMovesDone = true;
}

Routine OrlanMoves::PlayMoveForSlot(int column, int row) {
    const MovesPosition* move = column >= 0 && column < int(drumonmovesPosition.size()) && row >= 0 &&
                                        row < int(drumonmovesPosition[column].size())
                                    ? &drumonmovesPosition[column][row]
                                    : nullptr;
    ImageAnimation* overlay = SlotObject(column, row);
    if (!move) {
        Log::Warning("[OrlanMoves] No MovesPosition entry for col={0}, row={1} — revealing slot directly.", column,
                     row);
        // Awaited here, unlike in the normal move, since there is no second half to run beside it;
        // the next cell then waits for this overlay.
        if (overlay) co_await Reveal(*overlay, revealedSlots, pendingSlotReveals);
        co_return;
    }
    const int type = move->animationType;
    const bool known = type >= 0 && type < int(cellMoves.size());
    const std::string part = known ? cellMoves[type].part : "";
    // Only the first half's frames are checked. If the second half has none, PlayOnce returns at
    // once and the stage is hidden.
    if (!known || Frames::Named("orlan/" + part).IsEmpty()) {
        Log::Warning("[OrlanMoves] Missing AnimationObj/ImageAnimation/sprites for animationType={0} — revealing slot "
                     "directly.",
                     type);
        if (overlay) co_await Reveal(*overlay, revealedSlots, pendingSlotReveals);
        co_return;
    }
    Node& dancer = animationObjAnim->GetNode();
    dancer.SetPosition(move->position);
    mainAnimationObj->SetAsLastSibling();
    mainAnimationObj->SetActive(true);
    co_await PlayOnce(*animationObjAnim, "orlan/" + part, cellMoves[type].firstSpeed);
    // The cell is revealed while the second half plays.
    if (overlay) StartRoutine(Reveal(*overlay, revealedSlots, pendingSlotReveals));
    co_await PlayOnce(*animationObjAnim, "orlan/second-" + part, cellMoves[type].secondSpeed);
    mainAnimationObj->SetActive(false);
}

// `revealed` and `pending` refer to the members of the calling sequence and are used across the
// wait, so they must outlive this routine. The overlay is counted before the wait and uncounted
// after it. Looping is turned off because the wait ends only when the animation stops or the
// overlay is gone.
Routine OrlanMoves::Reveal(Ref<ImageAnimation> overlay, std::vector<Ref<Node>>& revealed, int& pending) {
    ++pending;
    revealed.emplace_back(overlay->GetNode());
    overlay->GetNode().SetActive(true);
    overlay->StopAnimation();
    overlay->doLoopAnimation = false;
    overlay->StartAnimation();
    co_await WaitWhile([overlay] { return overlay && overlay->IsPlaying(); });
    --pending;
}

Routine OrlanMoves::PlayVelvetRogueRevealSequence(int spinNumber, std::vector<int> columns) {
    // Nothing to uncover still reports the moves as done, without the dancer appearing.
    if (columns.empty()) {
        allMovesDone = true;
        co_return;
    }
    // Waits for an earlier VelvetRogue sequence only; a running DrumOn sequence does not hold it
    // back.
    co_await WaitWhile([this] { return velvetRogueSequenceRunning; });
    velvetRogueSequenceRunning = true;
    allMovesDone = false;
    revealedRows.clear();
    pendingRowReveals = 0;
    Log::Info("[OrlanMoves] VelvetRogue reveal {0} over {1} reels", spinNumber, columns.size());
    // The move ends before any reel is uncovered, unlike the DrumOn moves, whose second half
    // overlaps the reveal.
    co_await PlayVelvetRogueMove(spinNumber);
    for (const int column : columns)
        if (column >= 0 && column < int(rowObjsVelvetRogue.size()))
            StartRoutine(Reveal(rowObjsVelvetRogue[column], revealedRows, pendingRowReveals));
    co_await WaitWhile([this] { return pendingRowReveals >= 1; });
    for (const Ref<Node>& shown : std::exchange(revealedRows, {}))
        if (shown) shown->SetActive(false);
    velvetRogueSequenceRunning = false;
    allMovesDone = true;
}

Routine OrlanMoves::PlayVelvetRogueMove(int spinNumber) {
    const std::string sequence = fmt::format("velvet-move/{}", spinNumber);
    // Spins count from 0, so 0 to 4 have a move. For any other number, or without frames or a
    // position, only the move is dropped: the caller goes on to uncover the reels.
    if (spinNumber < 0 || spinNumber >= int(velvetRogueSpeeds.size()) ||
        spinNumber >= int(velvetroguemovesPosition.size()) || Frames::Named(sequence).IsEmpty()) {
        Log::Warning("[OrlanMoves] Missing AnimationObj/ImageAnimation/sprites/position for Velvet Rogue spin {0} — "
                     "skipping move animation.",
                     spinNumber);
        co_return;
    }
    velvetRogueAnimationObj->GetNode().SetPosition(velvetroguemovesPosition[spinNumber]);
    mainVelvetRogueAnimationObj->SetAsLastSibling();
    mainVelvetRogueAnimationObj->SetActive(true);
    co_await PlayOnce(*velvetRogueAnimationObj, sequence, velvetRogueSpeeds[spinNumber]);
    mainVelvetRogueAnimationObj->SetActive(false);
}

} // namespace Platform::Games::SL_QOWE
