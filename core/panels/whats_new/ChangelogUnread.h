#pragma once

#include "core/services/Common.h"

namespace Engine {
class Label;
class Node;
} // namespace Engine

namespace Platform::Core {

/// How much of the changelog is unread, for every badge in the lobby. It lasts as long as the process, and is also
/// reached as `WhatsNewView::UnreadCount()` and so on.
class ChangelogUnread {
public:
    static constexpr double UnreadCacheSeconds = 60;
    /// After every answer of the server, and when the changelog is opened.
    static inline Event<> OnUnreadChanged;

    static int UnreadCount();
    /// Of the newest entry.
    static std::optional<TimePoint> LatestPublishedAt();
    /// "9+" above nine.
    static std::string BadgeText();
    /// Shows the badge while something is unread.
    static void ApplyBadge(Node& badge, Label& label);

    /// Asks the server, one request at a time; unless forced, not within `UnreadCacheSeconds` of its last answer.
    static void RefreshUnreadCount(bool force = false);

protected:
    /// Clears the count at once, without waiting for the server.
    static void MarkRead();
};

} // namespace Platform::Core
