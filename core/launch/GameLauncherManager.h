#pragma once

#include "core/api/GameLauncherManager.h"
#include "core/launch/GameScene.h"
#include "core/launch/IGameLauncherManager.h"
#include "core/launch/ScreenLocks.h"
#include "core/launch/contract/GameDisplay.h"
#include "core/services/Singleton.h"
#include "core/services/api/GameRecords.h"

namespace Platform::Core {

/// Takes the player from a tile to a running game and back; see README.md.
class GameLauncherManager final : public Singleton<GameLauncherManager>,
                                  public IGameLauncherManager,
                                  public Api::GameLauncherManager,
                                  public ScreenLocks {
public:
    using Singleton::Instance;

    /// A cancel or a logout: whoever else launches something behind the overlay stops now.
    static inline Event<> OnLaunchAbandoned;
    /// The game's scene is gone, and the overlay still covers the screen.
    static inline Event<> OnGameUnloaded;

    /// All three are false outside a game.
    static bool ActiveGameIsPortraitOnly() { return ActiveOrientations().isPortraitOnly; }
    static bool ActiveGameIsLandscapeOnly() { return ActiveOrientations().isLandscapeOnly; }
    static bool ActiveGameIsBothSupported() { return ActiveOrientations().isBoth; }
    static void ApplyTargetFrameRate(int framesPerSecond);

    bool IsInGame() const override { return scene.Get() != nullptr; }
    bool IsLaunchingGame() const override { return isLaunchingGame; }
    std::string LoadedGameSceneName() const { return IsInGame() ? scene.Get()->Name() : ""; }

    void LaunchGameBySlug(const std::string& gameSlug, const std::string& fallbackSceneName,
                          const std::string& bundleUrl = {}, const std::string& nameSpace = "playground") override;
    void LaunchGame(const LaunchRequest& request) override;
    /// The heart of a launch, which needs neither lobby nor overlay: loads the game's module and scene, and hands it
    /// its session and the screen. False when there is no such scene.
    Task<bool> EnterGame(LaunchRequest request, std::shared_ptr<Bundle> bundle);

    void CancelGameLaunch() override;
    void ReturnToLobby() override;
    void ForceExitGameToLogin() override;
    void HandleInGameBackKey() override;
    void TerminateActiveGameSockets() override;

    /// What a hosting page sends by name: "1280,720", and "1" for full screen.
    void OnWebGLDimensionsChanged(const std::string& size);
    void OnFullscreenChanged(const std::string& state);

private:
    static constexpr int TargetFrameRate = 120;

    static GameDisplay::Orientations ActiveOrientations();

    void Awake() override;
    void LateUpdate() override { display.WatchScreen(); }
    void OnDestroy() override;

    void RouteAnswer(LaunchRequest request, const GamePlayData& answer);
    Routine LaunchGameRoutine(LaunchRequest request);
    Routine HandOverSession(LaunchRequest request);
    Routine Reveal();
    void FailLaunch(const std::string& title, const std::string& message);

    void StopLaunch();
    void UnloadGame();
    Routine ReturnRoutine();
    Routine CancelRoutine();

    GameScene scene;
    GameDisplay display;
    bool isLaunchingGame = false;
    /// Tells the answer to the present launch from a late one.
    int launchNumber = 0;
    RoutineHandle launchGameRoutine;
    RoutineHandle returnToLobbyRoutine;
    RoutineHandle cancelLaunchRoutine;
};

} // namespace Platform::Core
