// The two ways out: signing out to the login screen, and leaving the application.

#include "core/launch/IGameLauncherManager.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/launch/media/IAudioManager.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"
#include "core/ui/popups/ConfirmPopupView.h"

namespace Platform::Core {
namespace {

// The longest wait in real seconds for the server's answer to a logout. Leaving the application
// waits less than returning to the login screen.
constexpr double exitPatience = 0.8;
constexpr double logoutPatience = 1.2;
// Shared by the lobby sliding out, the overlay sliding in and the wait for both, so the three end
// together.
constexpr float slideSeconds = 2;
constexpr float fillSeconds = 1.5f;

} // namespace

void UIManager::RequestExitConfirmation() {
    // The back key can ask again while the question is up, and a second request must not replace
    // its actions.
    if (IsViewShowing<ConfirmPopupView>()) return;
    PlatformLogger::Log(logTag, "Requesting application exit confirmation.");
    ShowConfirm([this] {
        path.Clear();
        StartRoutine(Quit());
    });
}

Routine UIManager::Quit() {
    const auto session = UserSession::Instance();
    if (session && session->IsAuthenticated()) {
        co_await SendLogout(exitPatience, "Exit logout API response: ");
        // Cleared after the request, because SendLogout returns at once without an authenticated
        // session.
        session->Clear();
    }
    QuitApplication();
}

void UIManager::QuitApplication() {
    PlatformLogger::Log(logTag, "Back pressed on root view/scene. Exiting application.");
    Application::Quit();
}

// The warning is taken by value, since the coroutine goes on after the caller's string is gone.
Routine UIManager::SendLogout(double patience, std::string warning) {
    const auto api = ApiManager::Instance();
    const auto session = UserSession::Instance();
    if (!api || !session || !session->IsAuthenticated()) co_return;
    const auto call = api->Logout();
    call.Then(this, nullptr,
              [warning](const ApiError& error) { PlatformLogger::LogWarning(logTag, warning + error.message); });
    // Real time keeps the limit valid when the game's time scale is zero.
    co_await WaitUntil([&call] { return call.IsDone(); }, patience, TimeBase::Real);
}

void UIManager::RequestLogoutConfirmation() {
    if (IsLogoutInProgress() || IsViewShowing<ConfirmPopupView>()) return;
    PlatformLogger::Log(logTag, "Requesting user logout confirmation.");
    // Cancelling makes the logout controls usable again.
    ShowConfirm([this] { ExecuteLogout(); }, [this] { SetLogoutInteractable(true); });
}

void UIManager::ExecuteLogout() {
    // A repeated call while the routine runs does nothing. The stored handle is what
    // IsLogoutInProgress reads.
    if (!IsLogoutInProgress()) logoutRoutine = StartRoutine(Logout());
}

void UIManager::SetLogoutInteractable(bool interactable) {
    // Panels are recognised by the interface they implement, so this code need not know their
    // classes.
    for (const Ref<BaseCanvasView>& view : LoadedViews())
        if (auto* panel = dynamic_cast<ILogoutPanel*>(view.Get())) panel->SetLogoutInteractable(interactable);
}

void UIManager::HideLogoutPanels() {
    for (const Ref<BaseCanvasView>& view : LoadedViews())
        if (dynamic_cast<ILogoutPanel*>(view.Get()) && view->IsShowing()) view->Hide();
}

Routine UIManager::Logout() {
    SetLogoutInteractable(false);
    HideLogoutPanels();
    co_await WaitRealtime(0.15);
    co_await SendLogout(logoutPatience, "Logout API response: ");
    // The local session ends whether the server answered, failed or stayed silent.
    if (const auto session = UserSession::Instance()) session->Clear();
    if (const auto audio = PlatformContainer::TryResolveService<IAudioManager>()) audio->StopBackgroundMusic();
    if (const auto launcher = PlatformContainer::TryResolveService<IGameLauncherManager>())
        launcher->ForceExitGameToLogin();
    // Again, for panels that came up during the waits above.
    HideLogoutPanels();
    co_await SlideToLogin();
    // The overlay is already hidden; this resets the loading source from Logout, so later loads of
    // the login scene are handled normally again.
    SetLoading(false);
}

Routine UIManager::SlideToLogin() {
    using In = ViewInAnimationType;
    using Out = ViewOutAnimationType;
    const Ref<LoadingOverlayView> overlay = GetView<LoadingOverlayView>();
    if (const Ref<BaseCanvasView> lobby = ViewInRole(ViewRole::Lobby)) {
        lobby->SetAnimationConfig(In::SlideFromRight, Out::SlideToRight, slideSeconds, slideSeconds, Ease::OutCubic,
                                  Ease::OutCubic);
        lobby->Hide();
    }
    // The overlay is used on both sides of the scene load, so it has to outlive the scene it was
    // made in.
    LoadingOverlayView::MakePersistent();
    // A player who is signed out of a game would else see its card again.
    overlay->SetStyle(LoadingStyle::Lobby);
    overlay->SetAnimationConfig(In::SlideFromLeft, Out::FadeOut, slideSeconds, 0.8f, Ease::OutCubic, Ease::OutQuad);
    overlay->ResetProgress();
    // The Logout source makes OnSceneLoaded leave the overlay up, and makes the back key leave it
    // alone.
    SetLoading(true, "Logging out...", "Goodbye", LoadingSourceType::Logout);
    co_await WaitRealtime(slideSeconds);

    GameThumbnailManager::ClearCache();
    // Loading starts once the overlay covers the screen, but the new scene is held back until the
    // bar is full: 2 + 1.5, so at least 3.5 seconds after the slide began.
    const SceneLoad load = SceneLoad::Start(LoginSceneName, {.holdActivation = true});
    overlay->ResetProgress();
    overlay->AnimateProgress(100, fillSeconds, Ease::Linear, "Preparing Login...");
    co_await WaitRealtime(fillSeconds);
    overlay->SetProgress(100, "Preparing Login...");
    load.AllowActivation();
    co_await WaitUntil([&load] { return load.IsDone(); });
    // The login view may register a little after the load is done. After 2 seconds the overlay
    // goes away even without it.
    co_await WaitUntil([this] { return bool(ViewInRole(ViewRole::Login)); }, 2, TimeBase::Real);
    co_await NextFrame();

    // Replaces the slow slide with short fades, for this hide and for later uses of the overlay.
    overlay->SetAnimationConfig(In::FadeIn, Out::FadeOut, 0.3f, 0.6f, Ease::Linear, Ease::OutQuad);
    overlay->Hide();
    // Keeps the logout marked as running until the fade has ended.
    co_await WaitWhile([overlay] { return overlay->IsHiding(); });
}

void UIManager::ReturnToLogin() {
    // Away from the login scene this is a full logout; in it, the login view is only brought back
    // if hidden.
    if (!EqualsIgnoreCase(Scene::Active().Name(), LoginSceneName)) {
        PlatformLogger::Log(logTag, "[WebGL] Application quit triggered; returning to LoginScene.");
        return ExecuteLogout();
    }
    PlatformLogger::Log(logTag, "[WebGL] Already at LoginScene. Dismissing dialogs and remaining on login page.");
    const Ref<BaseCanvasView> login = ViewInRole(ViewRole::Login);
    if (login && !login->IsShowing()) login->Show();
}

} // namespace Platform::Core
