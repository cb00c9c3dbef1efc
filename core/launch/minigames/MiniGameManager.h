#pragma once

#include "core/launch/minigames/MiniGameType.h"
#include "core/services/Singleton.h"
#include "engine/content/SceneLoad.h"

namespace Platform::Core {

/// Takes the player from the lobby into the scene of the bonus spins and back, behind the loading overlay.
class MiniGameManager final : public Singleton<MiniGameManager> {
public:
    static constexpr std::string_view miniGameSceneName = "MiniGamesNew";

    void LaunchMiniGame(MiniGameType type);
    void ReturnToLobby();

    /// From the start of a launch until the scene has been unloaded.
    bool IsInMiniGame() const { return isInMiniGame; }

    std::string SelectedSpinType = "hourly";
    MiniGameType SelectedMiniGameType = MiniGameType::ScratchCard;
    /// Of the last claim that succeeded.
    double RewardValue = 0;

private:
    void Awake() override;
    /// For a cancel and a logout, which see to the lobby and the overlay themselves. A launch under way stops and
    /// leaves no scene.
    void Abandon();

    Routine Launch();
    Routine LoadScene();
    Routine Return();
    Routine RefreshUser();

    bool isInMiniGame = false;
    SceneLoad sceneLoad;
    RoutineHandle launchMiniGameRoutine;
    RoutineHandle returnToLobbyRoutine;
};

} // namespace Platform::Core
