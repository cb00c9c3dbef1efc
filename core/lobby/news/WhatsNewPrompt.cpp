/*
 * Shows the card while there are unread changelog entries newer than the last dismissal, and hides
 * it otherwise. Each change of the unread state runs the test again, and both buttons store the
 * dismissal time that the test reads.
 */
#include "core/lobby/news/WhatsNewPrompt.h"

#include "core/launch/IGameLauncherManager.h"
#include "core/lobby/news/StoredTime.h"
#include "core/panels/whats_new/ChangelogUnread.h"
#include "core/services/auth/UserSession.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

// The user's id is in the key, so that one account's dismissal does not silence the card for
// another.
std::string WhatsNewDismissedAtPrefKey() { return "WhatsNew_DismissedAt_" + UserSession::Instance()->UserId(); }

bool IsWhatsNewPromptDismissed() {
    const auto dismissedAt = StoredTime::Read(WhatsNewDismissedAtPrefKey());
    const auto publishedAt = ChangelogUnread::LatestPublishedAt();
    // Dismissed at 12:00, an entry of 12:00 stays hidden and one of 12:01 shows. Without a
    // publishing date any dismissal holds.
    return dismissedAt && (!publishedAt || *dismissedAt >= *publishedAt);
}

} // namespace

void WhatsNewPrompt::Awake() {
    parts.closeButton->onClick.Add(this, &WhatsNewPrompt::DismissWhatsNewPrompt);
    parts.viewAllButton->onClick.Add(this, [this] {
        DismissWhatsNewPrompt();
        UIManager::Instance()->ShowViewNamed("WhatsNewView");
    });
}

void WhatsNewPrompt::OnEnable() { ChangelogUnread::OnUnreadChanged.Add(this, &WhatsNewPrompt::TryShowWhatsNewPrompt); }

void WhatsNewPrompt::OnDisable() { ChangelogUnread::OnUnreadChanged.RemoveAll(this); }

void WhatsNewPrompt::TryShowWhatsNewPrompt() {
    if (ChangelogUnread::UnreadCount() < 1 || IsWhatsNewPromptDismissed()) return parts.prompt->SetActive(false);
    const auto ui = UIManager::Instance();
    const auto launcher = PlatformContainer::ResolveService<IGameLauncherManager>();
    const Ref<BaseCanvasView> current = ui->CurrentOpenedView();
    // When this fails, a card that is already up stays up.
    if (!ui->IsLoading() && (!current || current == lobby) && !launcher->IsInGame()) parts.prompt->SetActive(true);
}

void WhatsNewPrompt::DismissWhatsNewPrompt() {
    StoredTime::WriteNow(WhatsNewDismissedAtPrefKey());
    parts.prompt->SetActive(false);
}

} // namespace Platform::Core
