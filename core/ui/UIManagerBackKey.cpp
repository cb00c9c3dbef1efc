// Where the back key goes.

#include "core/launch/IGameLauncherManager.h"
#include "core/launch/IWebGameManager.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {

void UIManager::Update() {
    if (enableEscapeKeyBack && Input::WasBackPressed()) TriggerBackNavigation();
}

void UIManager::OnBrowserBackPressed() {
    PlatformLogger::Log(logTag, "Browser back button navigation detected.");
    TriggerBackNavigation();
}

void UIManager::TriggerBackNavigation() {
    if (Clock::RealTime() - lastBackActionTime < BackInputCooldownSeconds) return;
    lastBackActionTime = Clock::RealTime();
    HandleBackNavigation();
}

void UIManager::HandleBackNavigation() {
    if (loadingSource == LoadingSourceType::Login)
        return PlatformLogger::Log(logTag, "Back key ignored: Transitioning from Login to Lobby.");
    if (const auto web = PlatformContainer::TryResolveService<IWebGameManager>(); web && web->IsWebGameOpen()) {
        PlatformLogger::Log(logTag, "Back navigation detected while WebGame is open -> closing WebGame.");
        return web->CloseGame(true);
    }
    if (const Ref<BaseCanvasView> target = path.TakeBackTarget()) {
        if (target->isBack) return target->OnBack();
        if (target->isBackExit) return RequestExitConfirmation();
        // A notice that cannot be closed, such as a sign-in elsewhere, stays up with none of its actions run, and the
        // key asks whether to leave over it. A running game under it does not answer the key: its own quit popup
        // would open beneath the notice.
        if (target->role == ViewRole::Panel) return IsLoading() ? HandleLoadingBack() : RequestExitConfirmation();
    }
    if (IsLoading()) return HandleLoadingBack();
    const auto launcher = PlatformContainer::TryResolveService<IGameLauncherManager>();
    if (launcher && launcher->IsInGame()) return launcher->HandleInGameBackKey();

    Ref<BaseCanvasView> root = ViewInRole(ViewRole::Lobby);
    if (!root || !root->IsShowing()) root = ViewInRole(ViewRole::Login);
    if (root && root->IsShowing() && root->isBack && !root->isBackExit) root->OnBack();
    else RequestExitConfirmation();
}

void UIManager::HandleLoadingBack() {
    if (loadingSource == LoadingSourceType::None) SetLoading(false);
    const auto launcher = PlatformContainer::TryResolveService<IGameLauncherManager>();
    if (launcher && loadingSource == LoadingSourceType::GameLaunching) launcher->CancelGameLaunch();
}

} // namespace Platform::Core
