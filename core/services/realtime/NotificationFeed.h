#pragma once

#include "core/services/realtime/NotificationRecords.h"
#include "engine/net/SocketIO.h"

namespace Platform::Core {

/// Notifications and broadcasts as the server pushes them, with the latest of each for screens that open later.
class NotificationFeed {
public:
    static inline Event<NotificationCountsData> OnNotificationCountsUpdated;
    static inline Event<std::vector<NotificationItemData>> OnNotificationsReceived;
    static inline Event<std::vector<ActiveBroadcastData>> OnActiveBroadcastsReceived;

    /// Each is nothing until the server has sent it. The counts end with the connection; the notifications and the
    /// broadcasts, which carry the player's read marks, with the player's session.
    const std::optional<NotificationCountsData>& CurrentNotificationCounts() const { return counts; }
    const std::optional<std::vector<NotificationItemData>>& CurrentNotifications() const { return notifications; }
    const std::optional<std::vector<ActiveBroadcastData>>& CurrentActiveBroadcasts() const { return broadcasts; }
    int UnreadNotificationCount() const { return counts ? counts->unread : 0; }

    /// Keeps what the player has read, or got back unread, in the latest lists until the server sends new ones.
    void SetRead(std::string_view id, bool isRead);
    void ForgetPlayerNews() {
        notifications.reset();
        broadcasts.reset();
    }

protected:
    void Attach(const Socket& socket);
    void Detach() { counts.reset(); }

private:
    void ReceiveCounts(const Json& map);

    std::optional<NotificationCountsData> counts;
    std::optional<std::vector<NotificationItemData>> notifications;
    std::optional<std::vector<ActiveBroadcastData>> broadcasts;
};

} // namespace Platform::Core
