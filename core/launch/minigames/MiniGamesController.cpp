/*
 * Builds the mini games' scene in code and starts the chosen game. BuildScene creates the sound,
 * every game view and the popup under one root; Start then leaves only the selected view active,
 * sets it up and begins the music.
 */
#include "core/launch/minigames/MiniGamesController.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/minigames/chests/TreasureHuntView.h"
#include "core/launch/minigames/dice/DiceGameView.h"
#include "core/launch/minigames/scratch/ScratchCardView.h"
#include "core/launch/minigames/wheel/SpinWheelView.h"

namespace Platform::Core {

// Registers the builder under the same name that MiniGameManager loads, so the two cannot drift
// apart.
static const SceneBuilder scene{std::string(MiniGameManager::miniGameSceneName), MiniGamesController::BuildScene};

void MiniGamesController::BuildScene(Node& root) {
    MiniGamesController& controller = root.Add<MiniGamesController>();
    controller.audioController = root.AddChild("MiniGameAudio").Add<MiniGameAudioController>();
    controller.views = {
        BaseCanvasView::Create<ScratchCardView>(root, "ScratchCardView"),
        BaseCanvasView::Create<DiceGameView>(root, "DiceGameView"),
        BaseCanvasView::Create<SpinWheelView>(root, "SpinWheelView"),
        BaseCanvasView::Create<TreasureHuntView>(root, "TreasureHuntView"),
    };
    controller.congratulationPopupView = BaseCanvasView::Create<CongratulationPopupView>(root, "CongratulationPopup");
}

BaseMiniGameView& MiniGamesController::GetActiveView() const {
    const auto manager = MiniGameManager::Instance();
    const MiniGameType selected = manager ? manager->SelectedMiniGameType : MiniGameType::ScratchCard;
    // Relies on the list holding a view for each game type. The first star opens the iterator, the
    // second the reference.
    return **std::ranges::find_if(views, [&](const auto& view) { return view->GameType() == selected; });
}

void MiniGamesController::Start() {
    BaseMiniGameView& selected = GetActiveView();
    // Compares addresses, so exactly the selected view stays on. It is activated before SetupGame
    // runs.
    for (const Ref<BaseMiniGameView>& view : views) view->GetNode().SetActive(view.Get() == &selected);
    selected.SetupGame(0);
    audioController->PlayBgMusic();
}

} // namespace Platform::Core
