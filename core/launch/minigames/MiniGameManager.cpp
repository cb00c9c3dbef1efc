/*
 * Runs the trip into a mini game and back as coroutines, with the loading overlay hiding each
 * change of scene. LaunchMiniGame starts Launch, which awaits LoadScene and then shows the chosen
 * game; ReturnToLobby starts Return, which unloads the scene and awaits RefreshUser. Both
 * directions share sceneLoad: the launch fills it, and the return unloads the scene through it.
 * Abandon stops whichever routine is running.
 */
#include "core/launch/minigames/MiniGameManager.h"

#include "core/launch/GameLauncherManager.h"
#include "core/launch/LobbyHandOver.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/launch/minigames/MiniGamesController.h"
#include "core/launch/minigames/hub/BonusGameView.h"
#include "core/launch/minigames/hub/FreeGameView.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/UIManager.h"
#include "core/ui/popups/ErrorPopupView.h"

namespace Platform::Core {
namespace {

using In = ViewInAnimationType;
using Out = ViewOutAnimationType;

constexpr std::string_view Tag = "MiniGameManager";
// Both the time the progress bar takes to fill and the earliest moment at which the scene may be
// activated.
constexpr float MinimumLoadSeconds = 2;
// The longest that the return waits for the profile; after that it goes on without the answer.
constexpr double UserRefreshPatienceSeconds = 2.5;

// These motions work in pairs of equal length. The lobby leaves to the right while the overlay
// comes from the left, both in 1.6 seconds; later the overlay leaves to the left as the game, or
// the lobby in 1.4 seconds, comes from the right. Change the times of a pair together.
constexpr ViewMotion LobbyLeaves{In::SlideFromRight, Out::SlideToRight, 1.6f, 1.6f};
constexpr ViewMotion OverlayOpens{In::SlideFromLeft, Out::SlideToLeft, 1.6f, 1.6f};
constexpr ViewMotion GameEnters{In::SlideFromRight, Out::FadeOut, 1.6f, 1.6f};
constexpr ViewMotion OverlayLeaves{In::FadeIn, Out::SlideToLeft, 0.45f, 1.6f, Ease::OutQuad};
constexpr ViewMotion OverlayCloses{In::FadeIn, Out::SlideToLeft, 0.45f, 1.4f, Ease::OutQuad};
constexpr ViewMotion LobbyReturns{In::SlideFromRight, Out::SlideToRight, 1.4f, 1.4f};

void HideChooserAndHub() {
    UIManager& views = *UIManager::Instance();
    if (views.IsViewShowing<FreeGameView>()) views.HideView<FreeGameView>();
    if (views.IsViewShowing<BonusGameView>()) views.HideView<BonusGameView>();
}

/// An error that came during the load stays on top: the game would cover it, and leave the back key's path with it.
void ShowBeneathError(BaseCanvasView& game) {
    UIManager& views = *UIManager::Instance();
    const auto error = views.TryGetExistingLiveView<ErrorPopupView>();
    if (!error || !error->IsShowing()) return game.Show();
    // The error is taken off the path and put back after the game has joined it, which makes the
    // error the latest entry again. It is never hidden on the way.
    views.OnViewClosed(*error);
    game.Show();
    views.OnViewOpened(*error);
    error->BringToFrontSortingOrder();
}

} // namespace

void MiniGameManager::Awake() {
    Singleton::Awake();
    // Only the instance that the singleton kept subscribes, so a duplicate cannot react to an
    // abandoned launch.
    if (IsInstance()) GameLauncherManager::OnLaunchAbandoned.Add(this, &MiniGameManager::Abandon);
}

void MiniGameManager::LaunchMiniGame(MiniGameType type) {
    // Stops an earlier launch or return first, as two routines would fight over sceneLoad and the
    // overlay.
    Abandon();
    SelectedMiniGameType = type;
    launchMiniGameRoutine = StartRoutine(Launch());
}

// A repeated call begins the return anew and does not run a second one beside it.
void MiniGameManager::ReturnToLobby() { RestartRoutine(returnToLobbyRoutine, Return()); }

void MiniGameManager::Abandon() {
    // Only a load still under way is given up. The handle is tested before the next line stops it.
    if (launchMiniGameRoutine) sceneLoad.Abandon();
    launchMiniGameRoutine.Stop();
    returnToLobbyRoutine.Stop();
    isInMiniGame = false;
}

Routine MiniGameManager::Launch() {
    isInMiniGame = true;
    PlatformLogger::Log(Tag, fmt::format("Launching mini-game: '{}'", NameOf(SelectedMiniGameType)));
    HideChooserAndHub();
    co_await WaitRealtime(0.1);

    LobbyHandOver::HideLobby(LobbyLeaves);
    LobbyHandOver::PrepareOverlay(OverlayOpens, LoadingStyle::Lobby);
    LobbyHandOver::ShowOverlay(LoadingSourceType::GameLaunching, "Loading mini game...", "Mini Game");
    // LoadScene suspends the lobby at once, so the overlay must cover the screen first.
    co_await LobbyHandOver::WaitUntilCovered();
    co_await LoadScene();
    LobbyHandOver::SetProgress(100, "Ready!");
    co_await WaitRealtime(0.25);

    // The overlay goes first: a view that closes takes those opened after it off the back key's path.
    LobbyHandOver::SetOverlayMotion(OverlayLeaves);
    LobbyHandOver::HideOverlay();
    // The controller exists only once its scene is loaded, which LoadScene has waited for.
    BaseMiniGameView& game = MiniGamesController::Instance()->GetActiveView();
    GameEnters.ApplyTo(game);
    ShowBeneathError(game);
    PlatformLogger::LogSuccess(Tag, fmt::format("Mini game scene '{}' ready to play.", miniGameSceneName));
}

Routine MiniGameManager::LoadScene() {
    if (const auto overlay = UIManager::Instance()->TryGetExistingLiveView<LoadingOverlayView>())
        overlay->AnimateProgress(100, MinimumLoadSeconds, Ease::InOutQuad, "Loading mini game...");
    LobbyHandOver::SuspendLobbyImmediate();
    GameThumbnailManager::ClearCache();

    // Additive loading keeps the lobby's scene for the way back. Activation is held, so the scene
    // cannot come alive before the bar is full.
    sceneLoad = SceneLoad::Start(miniGameSceneName, {.additive = true, .holdActivation = true});
    co_await WaitRealtime(MinimumLoadSeconds);
    sceneLoad.AllowActivation();
    // A load that needs 0.5 seconds still opens after 2; one that needs 3 is waited for here for
    // about another second.
    co_await WaitUntil([this] { return sceneLoad.IsDone(); });
    if (Scene* scene = sceneLoad.GetScene()) scene->MakeActive();
}

Routine MiniGameManager::Return() {
    PlatformLogger::Log(Tag, "Returning from mini-game to Lobby...");
    LobbyHandOver::PrepareOverlay(OverlayCloses);
    LobbyHandOver::ShowOverlay(LoadingSourceType::GameExiting, "Returning to lobby...", "Closing Mini Game");
    LobbyHandOver::SetProgress(10, "Returning to lobby...");
    co_await LobbyHandOver::WaitUntilCovered();

    // The lobby's scene becomes active before the game's scene is unloaded, so there is one to
    // take over.
    LobbyHandOver::ActivateLobbyScene();
    HideChooserAndHub();
    if (Scene* scene = sceneLoad.GetScene()) scene->Unload();
    // Cleared before the profile request, so a slow answer does not prolong the time counted as in
    // a mini game.
    isInMiniGame = false;
    co_await RefreshUser();
    BonusGameView::PreloadData();
    LobbyHandOver::SetProgress(100, "Setting up lobby...");
    co_await WaitRealtime(0.2);

    LobbyHandOver::ResumeLobby(LobbyReturns, false);
    LobbyHandOver::HideOverlay();
    PlatformLogger::LogSuccess(Tag, "Cleanly returned to Lobby from mini-game.");
}

Routine MiniGameManager::RefreshUser() {
    PlatformLogger::Log(Tag, "Refreshing user profile (/users/me) after mini-game collect...");
    // Both lambdas hold their own copy of the future, so an answer that comes after the wait has
    // ended still has a valid place to go.
    const Future<bool> refreshed;
    UserSession::Instance()->FetchUserMe(this, [refreshed] { refreshed.Set(true); });
    co_await WaitUntil([refreshed] { return refreshed.IsSet(); }, UserRefreshPatienceSeconds, TimeBase::Real);
}

} // namespace Platform::Core
