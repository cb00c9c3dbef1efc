/*
 * Builds the lobby's components beside itself and passes the platform's calls on to them. Motion
 * starts in OnAfterShow, and both ways of suspending stop it before the view goes; ResumeLobby
 * leaves the start to the show that it asks for. A view on top takes another path:
 * PauseBackgroundAnimations stops the motion while the lobby stays in place, and
 * ResumeBackgroundAnimations starts it again. The first controller to wake is the one that
 * Instance returns, until it is destroyed.
 */
#include "core/lobby/LobbyController.h"

#include "core/launch/GameLauncherManager.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/launch/media/IAudioManager.h"
#include "core/lobby/AmbientAnimations.h"
#include "core/lobby/LobbyLink.h"
#include "core/lobby/LobbyStartUp.h"
#include "core/lobby/screen/LobbyScreen.h"
#include "core/panels/whats_new/ChangelogUnread.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

Ref<LobbyController> instance;

Ref<IAudioManager> Music() { return PlatformContainer::TryResolveService<IAudioManager>(); }

} // namespace

Ref<LobbyController> LobbyController::Instance() { return instance; }

LobbyController::LobbyController() {
    role = ViewRole::Lobby;
    hideOnWake = true;
    isBack = false;
    isBackExit = true;
}

void LobbyController::BuildScreen(Node& content) {
    const LobbyScreen screen(content);
    Node& node = GetNode();
    header = node.Add<LobbyHeader>(screen.header);
    ticker = node.Add<JackpotTicker>(*screen.jackpotLogo, screen.jackpotTiers);
    sections = node.Add<LobbySections>(screen.sections);
    // Has to come after the sections, whose grid it takes; the start-up below takes the sections
    // too.
    ambient = node.Add<AmbientAnimations>(*this, sections->Grid(), screen.decorations, *screen.announcementShine);
    whatsNewPrompt = node.Add<WhatsNewPrompt>(*this, screen.whatsNew);
    startUp = node.Add<LobbyStartUp>(*this, *sections);

    FloatingNotifications& notifications = node.Add<FloatingNotifications>(*screen.banner, screen.anchors, *this);
    floatingNotifications = notifications;
    for (const Ref<Button>& button : screen.broadcastButtons)
        button->onClick.Add(&notifications, &FloatingNotifications::OpenBroadcastView);
    // The handler keeps its own viewName, since screen is gone when this method returns.
    for (const auto& [button, viewName] : screen.panelButtons)
        button->onClick.Add(this, [viewName] { UIManager::Instance()->ShowViewNamed(viewName); });
}

void LobbyController::Awake() {
    BaseCanvasView::Awake();
    GameLauncherManager::LockToLandscape();
    if (!instance) instance = this;
}

void LobbyController::OnDestroy() {
    BaseCanvasView::OnDestroy();
    GameThumbnailManager::ClearCache();
    // A second controller did not register itself, so its end must not clear the entry of the
    // first.
    if (instance.Get() == this) instance = nullptr;
}

void LobbyController::OnBeforeShow() {
    BaseCanvasView::OnBeforeShow();
    RefreshUserHUD();
}

void LobbyController::OnAfterShow() {
    ticker->StartJackpotAnimation();
    ambient->StartSequentialAnimationsDeferred();
}

void LobbyController::StopMotion() {
    ticker->StopJackpotAnimation();
    ambient->StopSequentialAnimations();
}

void LobbyController::SuspendLobby() {
    StopMotion();
    if (const auto music = Music()) music->OnGameLaunched();
    Hide();
}

void LobbyController::SuspendLobbyImmediate() {
    StopMotion();
    if (const auto music = Music()) music->OnGameLaunched();
    ViewCanvas().SetEnabled(false);
    GetNode().SetActive(false);
    GameThumbnailManager::SetAside();
}

void LobbyController::ResumeLobby(bool refreshUserMe) {
    // Undoes SetAside before the lobby is shown again. After SuspendLobby, which sets nothing
    // aside, it is called all the same.
    GameThumbnailManager::TakeBack();
    Show();
    const auto user = UserSession::Instance();
    if (refreshUserMe && user->IsAuthenticated()) user->FetchUserMe();
    ChangelogUnread::RefreshUnreadCount(false);
    LobbyLink::Reconnect();
    if (const auto music = Music()) music->OnGameExited();
}

// Unlike the two suspending methods, this does not tell the music that a game was launched.
void LobbyController::CancelLobbyInitialization() {
    startUp->Cancel();
    StopMotion();
    Hide();
    PlatformLogger::Log("LobbyController", "Lobby initialization cancelled by user.");
}

void LobbyController::PauseBackgroundAnimations() {
    ambient->SetPausedForModal(true);
    floatingNotifications->StepAside();
    StopMotion();
}

void LobbyController::ResumeBackgroundAnimations() {
    const Ref<BaseCanvasView> current = UIManager::Instance()->CurrentOpenedView();
    // With another view still open, or the lobby inactive, nothing resumes and the ambient pause
    // stays as it was. No current view at all counts as the lobby being uncovered.
    if (!GetNode().IsActive() || (current && current.Get() != this)) return;
    // Has to come before the start below, which plays nothing while the pause is set.
    ambient->SetPausedForModal(false);
    whatsNewPrompt->TryShowWhatsNewPrompt();
    floatingNotifications->StepBack();
    ticker->StartJackpotAnimation();
    ambient->StartSequentialAnimationsDeferred();
}

bool LobbyController::IsUserScrollingOrTouching() const { return sections->Grid().IsScrolling(); }

void LobbyController::RefreshCurrentCategoryFilter() { sections->RefreshCurrentCategoryFilter(); }

void LobbyController::RefreshUserHUD() { header->RefreshUserHUD(); }

std::vector<Sprite> LobbyController::AvatarSprites() { return Assets::GetSprites("avatar"); }

Sprite LobbyController::GetAvatarSprite(int avatarId, std::string_view avatarName) {
    return PickAvatarSprite(AvatarSprites(), avatarId, avatarName);
}

} // namespace Platform::Core
