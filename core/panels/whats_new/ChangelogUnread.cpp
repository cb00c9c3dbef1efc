#include "core/panels/whats_new/ChangelogUnread.h"

#include "core/services/Services.h"

namespace Platform::Core {

namespace {

int unreadCount = 0;
std::optional<TimePoint> latestPublishedAt;
double lastUnreadFetchTime = -std::numeric_limits<double>::infinity();
bool unreadFetchInFlight = false;

} // namespace

int ChangelogUnread::UnreadCount() { return unreadCount; }

std::optional<TimePoint> ChangelogUnread::LatestPublishedAt() { return latestPublishedAt; }

std::string ChangelogUnread::BadgeText() { return unreadCount > 9 ? "9+" : FormatNumber(unreadCount); }

void ChangelogUnread::ApplyBadge(Node& badge, Label& label) {
    badge.SetActive(unreadCount > 0);
    label.SetText(BadgeText());
}

void ChangelogUnread::RefreshUnreadCount(bool force) {
    if (unreadFetchInFlight) return;
    if (!force && Clock::RealTime() - lastUnreadFetchTime < UnreadCacheSeconds) return;
    unreadFetchInFlight = true;
    const auto answered = [](const ChangelogUnreadCountResponse& response) {
        unreadFetchInFlight = false;
        lastUnreadFetchTime = Clock::RealTime();
        if (!response.data) return;
        unreadCount = std::max(response.data->unreadCount, 0);
        latestPublishedAt = response.data->latestPublishedAt;
        OnUnreadChanged.Raise();
    };
    const auto failed = [] { unreadFetchInFlight = false; };
    ApiManager::Instance()->SendRequest(ChangelogUnreadCountRequest(), false).Then(Forever(), answered, failed);
}

void ChangelogUnread::MarkRead() {
    ApiManager::Instance()->SendRequest(ChangelogMarkReadRequest(), false);
    unreadCount = 0;
    OnUnreadChanged.Raise();
}

} // namespace Platform::Core
