/*
 * Walks one reused dancer over the board, a step at a time, and shows her only during a sequence.
 * Both sequences lower allMovesDone first and raise it once she is hidden again.
 */
#include "CharacterMoves.h"

namespace Platform::Games::SL_QOWE {
namespace {

constexpr float moveDuration = 0.6f;

} // namespace

CharacterMoves::CharacterMoves(Node& board, FeatureVideos& videos)
    : videos(videos), dancer(board.AddChild("Dancer", {.size = {260, 260}})) {
    rig = dancer->Add<RigGraphic>(Assets::FindRig("dancer"), "dance");
    dancer->SetActive(false);
}

// Each step starts where the last one ended, even one from an earlier sequence.
Routine CharacterMoves::Step(Vec2 to) {
    dancer->SetAsLastSibling();
    dancer->SetActive(true);
    rig->Play("dance", true);
    co_await Tweens::Move(*dancer, to, moveDuration).SetEase(Ease::InOutSine);
}

// The film plays even for an empty list; three cells then take 1.8 seconds.
Routine CharacterMoves::PlayRevealSequence(std::vector<std::pair<int, int>> cells) {
    allMovesDone = false;
    co_await videos->PlayVideo(1);
    for (const auto& [row, column] : cells) co_await Step(cellAt(row, column));
    dancer->SetActive(false);
    allMovesDone = true;
}

// Steps to row 0 of each reel; spinNumber is only logged.
Routine CharacterMoves::PlayVelvetRogueRevealSequence(int spinNumber, std::vector<int> columns) {
    allMovesDone = false;
    Log::Info("[OrlanMoves] VelvetRogue reveal {0} over {1} reels", spinNumber, columns.size());
    for (const int column : columns) co_await Step(cellAt(0, column));
    dancer->SetActive(false);
    allMovesDone = true;
}

} // namespace Platform::Games::SL_QOWE
