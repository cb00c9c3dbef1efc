/*
 * Receives counts, notifications and broadcasts from the server and keeps the latest of each. What
 * can be read is stored first and raised afterwards, so a listener that asks the feed during the
 * event finds the new value. SetRead changes the stored lists without raising an event.
 */
#include "core/services/realtime/NotificationFeed.h"

#include "core/services/realtime/Link.h"

namespace Platform::Core {
namespace {

/// An absent list is an empty one; one that cannot be read leaves `latest` as it was.
template <class List>
void BindList(const Socket& socket, const char* event, const char* title, std::optional<List>& latest,
              const Event<List>& received) {
    // The handler keeps a reference to `latest`, a member of the feed, and is registered with
    // Forever, so the feed has to live for as long as the connection can call it.
    socket.On(event, Forever(), [event, title, &latest, &received](const SocketMessage& message) {
        const Json argument = Link::Argument(message);
        const auto list =
            argument.IsNull() ? List() : Link::Read<List>(argument, fmt::format("Error parsing {}", event));
        if (!list) return;
        latest = list;
        Link::Debug("[BROADCAST ON] {} received: {}", title, list->size());
        received.Raise(*list);
    });
}

} // namespace

void NotificationFeed::Attach(const Socket& socket) {
    for (const char* event : {"get-notification-counts", "notification-counts"}) {
        socket.On(event, Forever(), [this](const SocketMessage& message) { ReceiveCounts(Link::Argument(message)); });
    }
    BindList(socket, "notifications", "Notifications", notifications, OnNotificationsReceived);
    BindList(socket, "active-broadcasts", "Active broadcasts", broadcasts, OnActiveBroadcastsReceived);
    Link::Debug("Registered Notification & Broadcast listeners ('get-notification-counts', 'notification-counts', "
                "'notifications', 'active-broadcasts')");
}

// A notification matches by `id`, or by `_id` when `id` is empty; a broadcast matches by `_id`.
// The two flags are opposites: reading sets is_read to true and isUnread to false. The counts stay
// as the server last sent them.
void NotificationFeed::SetRead(std::string_view id, bool isRead) {
    if (notifications) {
        for (NotificationItemData& item : *notifications)
            if (item.ResolvedId() == id) item.is_read = isRead;
    }
    if (broadcasts) {
        for (ActiveBroadcastData& broadcast : *broadcasts)
            if (broadcast._id == id) broadcast.isUnread = !isRead;
    }
}

void NotificationFeed::ReceiveCounts(const Json& map) {
    Link::Debug("[BROADCAST ON] Notification counts: {}", map.DumpIndented());
    const auto record = Link::Read<NotificationCountsData>(map, "Error deserializing notification counts");
    // Read gives nothing for null as well as for a mismatch. An object can still be read field by
    // field; anything else leaves the stored counts alone and raises no event.
    if (!map.IsObject()) return;
    // One unreadable count does not take the other with it.
    const NotificationCountsData received =
        record.value_or(NotificationCountsData{map["unread"].AsInt(), map["total"].AsInt()});
    counts = received;
    OnNotificationCountsUpdated.Raise(received);
}

} // namespace Platform::Core
