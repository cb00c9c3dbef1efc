// The launcher's three ways out: the return from a game, the cancel of a launch, and the forced exit at logout.

#include "core/launch/GameLauncherManager.h"
#include "core/launch/IWebGameManager.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/bundles/LoadedBundles.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

using In = ViewInAnimationType;
using Out = ViewOutAnimationType;

constexpr ViewMotion OverlayCutsIn{In::None, Out::SlideToLeft, 0, 1.3f, Ease::OutQuad};
constexpr ViewMotion OverlayLeaves{In::FadeIn, Out::SlideToLeft, 0.45f, 1.3f, Ease::OutQuad};
constexpr ViewMotion LobbyReturns{In::SlideFromRight, Out::SlideToRight, 1.3f, 1.3f};
constexpr ViewMotion OverlayFades{In::FadeIn, Out::FadeOut, 0.2f, 0.25f, std::nullopt, std::nullopt};
constexpr ViewMotion LobbyFades{In::FadeIn, Out::FadeOut, 0.25f, 0.25f, std::nullopt, std::nullopt};

Ref<IWebGameManager> OpenWebGame() {
    const Ref<IWebGameManager> web = PlatformContainer::TryResolveService<IWebGameManager>();
    return web && web->IsWebGameOpen() ? web : nullptr;
}

void UnloadStrayScenes() {
    // Without a lobby to go back to, nothing counts as stray.
    const Scene* lobby = LobbyHandOver::LobbyScene();
    if (!lobby) return;
    std::vector<Ref<Scene>> strays;
    for (const auto& scene : Scene::All()) {
        if (scene.get() != &Scene::Persistent() && scene.get() != lobby) {
            strays.emplace(strays.begin(), *scene);
        }
    }
    for (const Ref<Scene>& stray : strays) {
        PlatformLogger::Log(LauncherTag,
                            fmt::format("Unloading stray scene '{}' additively on cancel...", stray->Name()));
        stray->Unload();
    }
}

} // namespace

/// Stopping the routine aborts its request and drops whatever it is loading.
void GameLauncherManager::StopLaunch() {
    isLaunchingGame = false;
    launchGameRoutine.Stop();
    LobbyHandOver::ClearPreview();
}

void GameLauncherManager::UnloadGame() {
    TerminateActiveGameSockets();
    scene.Unload();
    LoadedBundles::ReleaseActiveBundle();
    display.Clear();
}

void GameLauncherManager::ReturnToLobby() {
    // A game can still finish its own exit while the logout is taking the lobby away.
    if (const Ref<UIManager> views = UIManager::Instance(); views && views->IsLogoutInProgress()) return;
    StopLaunch();
    LobbyHandOver::ClaimOverlay(LoadingSourceType::GameExiting);
    RestartRoutine(returnToLobbyRoutine, ReturnRoutine());
}

Routine GameLauncherManager::ReturnRoutine() {
    LobbyHandOver::PrepareOverlay(OverlayCutsIn, LoadingStyle::Lobby);
    co_await LobbyHandOver::SwitchOff(
        [] { LobbyHandOver::ShowOverlay(LoadingSourceType::GameExiting, "Unloading game...", "Closing Game"); });
    co_await LobbyHandOver::WaitUntilCovered();

    LobbyHandOver::ActivateLobbyScene();
    UnloadGame();
    LockToLandscape();
    LobbyHandOver::SetProgress(40, "Unloading game assets...");
    // The picture opens on the loading screen as soon as the game is gone, so that the player never looks at a black
    // window while the lobby comes back behind it.
    co_await LobbyHandOver::SwitchOn();
    // The game's scene was freed at the end of the frame that unloaded it.
    GameScene::UnloadGameAssemblies();
    co_await LobbyHandOver::AnimateProgress(30, 60, "Connecting back to lobby...", 0.25f);
    OnGameUnloaded.Raise();
    if (const Ref<UserSession> session = UserSession::Instance(); session && session->IsAuthenticated()) {
        PlatformLogger::Log(LauncherTag, "Refreshing user profile after game exit...");
        session->FetchUserMe();
    }
    co_await LobbyHandOver::AnimateProgress(60, 100, "Setting up lobby...", 0.3f);
    co_await LobbyHandOver::FadeOutForeground();

    ApplyTargetFrameRate(TargetFrameRate);
    LobbyHandOver::ApplyPlatformOrientation();
    LobbyHandOver::ResumeLobby(LobbyReturns);
    LobbyHandOver::SetOverlayMotion(OverlayLeaves);
    LobbyHandOver::HideOverlay();
}

void GameLauncherManager::CancelGameLaunch() {
    if (cancelLaunchRoutine) return;
    PlatformLogger::Log(LauncherTag, "Cancelling game launch sequence...");
    StopLaunch();
    OnLaunchAbandoned.Raise();
    if (const Ref<IWebGameManager> web = OpenWebGame()) return web->CloseGame(true);
    cancelLaunchRoutine = StartRoutine(CancelRoutine());
}

Routine GameLauncherManager::CancelRoutine() {
    LobbyHandOver::SetTitle("Cancelling");
    LobbyHandOver::SetProgress(80, "Returning to lobby...");
    UnloadGame();
    UnloadStrayScenes();
    // What was unloaded is freed when this frame ends.
    co_await NextFrame();
    GameScene::UnloadGameAssemblies();

    LobbyHandOver::ActivateLobbyScene();
    LockToLandscape();
    LobbyHandOver::ResumeLobby(LobbyFades);
    LobbyHandOver::SetOverlayMotion(OverlayFades);
    LobbyHandOver::HideOverlay();
}

void GameLauncherManager::ForceExitGameToLogin() {
    ++launchNumber;
    StopLaunch();
    returnToLobbyRoutine.Stop();
    cancelLaunchRoutine.Stop();
    OnLaunchAbandoned.Raise();
    if (const Ref<IWebGameManager> web = OpenWebGame()) web->CloseGame(false);

    // A scene that is still on its way would otherwise turn up on top of the login screen.
    if (!IsInGame()) scene.Unload();
    TerminateActiveGameSockets();
    LockToLandscape();
    LoadedBundles::ReleaseActiveBundle();
    display.Clear();
}

} // namespace Platform::Core
