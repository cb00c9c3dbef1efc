#pragma once

#include "core/panels/notifications/NotificationInbox.h"
#include "core/panels/notifications/NotificationItemView.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

namespace Platform::Core {

class SupportChatView;

/// The notification centre: the player's notifications on one tab and the support chat, on which it opens, on the
/// other.
class NotificationView final : public PanelView {
public:
    void SelectNotificationTab();
    void SelectChatTab();

private:
    void BuildScreen(Node& content) override;
    void BuildListTab(Node& tab);
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void RefreshUI(bool resetScroll);
    void RefreshBulkActions(const std::vector<NotificationItemData>& entries);
    void OnItemClicked(const NotificationItemData& item);

    NotificationInbox inbox;
    RowPool<NotificationItemView> spawnedItems;

    Ref<Button> notificationTabButton, chatTabButton, openWhatsNewButton;
    Ref<Button> markAsReadButton, claimAllButton;
    Ref<Node> selectedIndicator, notificationTabContainer, chatTabContainer, emptyStateObject;
    Ref<Label> allXpText, unreadText;
    Ref<ScrollView> notificationScrollRect;
    Ref<SupportChatView> supportChatView;
};

} // namespace Platform::Core
