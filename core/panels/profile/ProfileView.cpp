/*
 * Fills the account panel from the session and wires its buttons to the panels they open. Init
 * hooks up the handlers; OnBeforeShow then draws what the session holds and, for a signed-in
 * player, starts a fetch of newer data. RefreshProfileData does the drawing both for that path and
 * for the session's profile event.
 */
#include "core/panels/profile/ProfileView.h"

#include "core/lobby/LobbyController.h"
#include "core/panels/profile/AvatarView.h"
#include "core/panels/records/RecordView.h"
#include "core/panels/settings/SettingView.h"
#include "core/panels/whats_new/WhatsNewView.h"

namespace Platform::Core {

static const ViewEntry<ProfileView> profileEntry{"ProfileView"};

Ref<ProfileView> ProfileView::Instance() { return UIManager::Instance()->TryGetExistingLiveView<ProfileView>(); }

void ProfileView::Init() {
    closeButton->onClick.Add(this, &ProfileView::CloseToLobby);
    openAvatarCanvasButton->onClick.Add(this, [] {
        PlatformLogger::Log(logTag, "OpenAvatarCanvas clicked.");
        UIManager::Instance()->ShowView<AvatarView>();
    });
    openRecordsButton->onClick.Add(this, [] {
        PlatformLogger::Log(logTag, "OpenRecords clicked.");
        UIManager::Instance()->ShowView<RecordView>();
    });
    openSettingButton->onClick.Add(this, [] {
        PlatformLogger::Log(logTag, "OpenSettingCanvas clicked.");
        UIManager::Instance()->ShowView<SettingView>();
    });
    openWhatsNewButton->onClick.Add(this, [] { UIManager::Instance()->ShowView<WhatsNewView>(); });
    // A hidden panel skips the event, since OnBeforeShow redraws from the session anyway.
    UserSession::OnProfileChanged.Add(this, [this] {
        if (IsShowing()) RefreshProfileData();
    });
}

void ProfileView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    RefreshProfileData();
    WhatsNewView::RefreshUnreadCount(false);
    // Logout can have been disabled through SetLogoutInteractable during an earlier show, so it is
    // enabled again here.
    SetLogoutInteractable(true);
    if (const auto session = UserSession::Instance(); session->IsAuthenticated()) session->FetchUserMe();
}

void ProfileView::RefreshProfileData() {
    using PlatformCurrencyUtils::FormatBalance;
    const UserSession& user = *UserSession::Instance();
    usernameText->SetText(user.Username());
    idText->SetText(user.UserId().empty() ? "" : "ID: " + user.UserId());
    cashBalanceText->SetText(FormatBalance(user.Balance()));
    bonusBalanceText->SetText(FormatBalance(user.BonusBalance()));
    totalBalanceText->SetText(FormatBalance(user.TotalBalance()));
    levelText->SetText(FormatNumber(user.Level()));
    // The two parts add up to the whole level: 30 XP with 70 to go gives 30 / 100, a bar filled to
    // 0.3. A span below 1 shows an empty bar and avoids dividing by zero.
    const float levelSpan = float(user.CurrentXp()) + float(user.XpToNextLevel());
    levelBarFillImage->SetFillAmount(levelSpan < 1 ? 0 : float(user.CurrentXp()) / levelSpan);
    avatarImage->SetSprite(LobbyController::Instance()->GetAvatarSprite(user.AvatarId(), user.Avatar()));
}

} // namespace Platform::Core
