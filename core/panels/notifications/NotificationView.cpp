#include "core/panels/notifications/NotificationView.h"

#include "core/panels/chat/SupportChatView.h"
#include "core/panels/whats_new/WhatsNewView.h"

namespace Platform::Core {

static const ViewEntry<NotificationView> notificationEntry{"NotificationView"};

void NotificationView::Init() {
    notificationTabButton->onClick.Add(this, &NotificationView::SelectNotificationTab);
    chatTabButton->onClick.Add(this, &NotificationView::SelectChatTab);
    markAsReadButton->onClick.Add(&inbox, &NotificationInbox::MarkAllAsRead);
    claimAllButton->onClick.Add(&inbox, &NotificationInbox::ClaimAll);
    closeButton->onClick.Add(this, &NotificationView::CloseToLobby);
    openWhatsNewButton->onClick.Add(this, [] { UIManager::Instance()->ShowView<WhatsNewView>(); });
    inbox.onChanged.Add(this, [this] { RefreshUI(false); });
}

void NotificationView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    WhatsNewView::RefreshUnreadCount(false);
    SelectChatTab();
    inbox.Open();
    RefreshUI(true);
}

void NotificationView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    supportChatView->Deactivate();
    inbox.Close();
}

void NotificationView::SelectNotificationTab() {
    UpdateTabVisuals(*selectedIndicator, *notificationTabButton);
    notificationTabContainer->SetActive(true);
    chatTabContainer->SetActive(false);
    supportChatView->Deactivate();
    ResetScrollToTop(*notificationScrollRect);
}

void NotificationView::SelectChatTab() {
    UpdateTabVisuals(*selectedIndicator, *chatTabButton);
    notificationTabContainer->SetActive(false);
    chatTabContainer->SetActive(true);
    supportChatView->Activate();
}

void NotificationView::RefreshUI(bool resetScroll) {
    const bool hadRows = !spawnedItems.Rows().empty();
    const float position = GetSafeVerticalScrollPosition(*notificationScrollRect, !hadRows);
    const std::vector<NotificationItemData> entries = inbox.Entries();
    RefreshBulkActions(entries);
    emptyStateObject->SetActive(entries.empty());

    spawnedItems.Truncate(entries.size());
    spawnedItems.Show(entries, [this](NotificationItemView& row, const NotificationItemData& entry) {
        row.Setup(
            entry, [this](const NotificationItemData& item) { inbox.Claim(item); },
            [this](const NotificationItemData& item) { OnItemClicked(item); });
    });
    if (resetScroll || !hadRows) ResetScrollToTop(*notificationScrollRect);
    else notificationScrollRect->SetVerticalPosition(position);
}

void NotificationView::RefreshBulkActions(const std::vector<NotificationItemData>& entries) {
    int unread = 0;
    int claimable = 0;
    std::int64_t xp = 0;
    for (const NotificationItemData& entry : entries) {
        if (entry.is_read) continue;
        unread++;
        if (!IsClaimable(entry)) continue;
        claimable++;
        xp += entry.xpReward;
    }
    allXpText->SetText(fmt::format("+{} XP", std::max<std::int64_t>(xp, 0)));
    unreadText->SetText(unread > 0 ? fmt::format("{} unread", unread) : "All caught up");
    claimAllButton->GetNode().SetActive(claimable > 0);
    markAsReadButton->GetNode().SetActive(unread > 0);
}

void NotificationView::OnItemClicked(const NotificationItemData& item) {
    if (!item.is_read) inbox.MarkNotificationAsRead(item.ResolvedId());
}

} // namespace Platform::Core
