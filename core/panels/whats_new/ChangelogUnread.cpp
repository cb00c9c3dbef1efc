/*
 * Keeps one set of unread figures for the whole process, in file-level variables that the static
 * methods share. Each method that reads or changes them first drops those of an ended session,
 * directly or through UnreadCount(). A refresh is answered later, and OnUnreadChanged then tells
 * listeners to read the figures again.
 */
#include "core/panels/whats_new/ChangelogUnread.h"

#include "core/services/Services.h"

namespace Platform::Core {

namespace {

int unreadCount = 0;
std::optional<TimePoint> latestPublishedAt;
// Minus infinity lets the first unforced refresh pass the age check, whatever the clock reads.
double lastUnreadFetchTime = -std::numeric_limits<double>::infinity();
bool unreadFetchInFlight = false;
/// The session that the figures above were told for.
unsigned figuresGeneration = 0;

/// The counts are the signed-in player's own: the next one to sign in starts from nothing and is asked for at once.
void ForgetAnEarlierPlayer() {
    if (figuresGeneration == UserSession::Generation()) return;
    figuresGeneration = UserSession::Generation();
    unreadCount = 0;
    latestPublishedAt.reset();
    lastUnreadFetchTime = -std::numeric_limits<double>::infinity();
    // A request of the earlier session may still be out; clearing the flag lets the new player ask
    // without waiting for it.
    unreadFetchInFlight = false;
}

} // namespace

int ChangelogUnread::UnreadCount() {
    ForgetAnEarlierPlayer();
    return unreadCount;
}

std::optional<TimePoint> ChangelogUnread::LatestPublishedAt() {
    ForgetAnEarlierPlayer();
    return latestPublishedAt;
}

// UnreadCount() runs first and drops stale figures, so the variable read after it is current: 9
// gives "9" and 10 gives "9+".
std::string ChangelogUnread::BadgeText() { return UnreadCount() > 9 ? "9+" : FormatNumber(unreadCount); }

void ChangelogUnread::ApplyBadge(Node& badge, Label& label) {
    badge.SetActive(UnreadCount() > 0);
    label.SetText(BadgeText());
}

void ChangelogUnread::RefreshUnreadCount(bool force) {
    ForgetAnEarlierPlayer();
    if (unreadFetchInFlight) return;
    if (!force && Clock::RealTime() - lastUnreadFetchTime < UnreadCacheSeconds) return;
    unreadFetchInFlight = true;
    const unsigned askedFor = figuresGeneration;
    const auto answered = [askedFor](const ChangelogUnreadCountResponse& response) {
        // An answer that outlived its session changes nothing, not even the flag, which may by now
        // stand for the next player's request.
        if (askedFor != UserSession::Generation()) return;
        unreadFetchInFlight = false;
        // Set even when the answer holds no data, so that such an answer also starts the 60
        // seconds. A failed request leaves it as it was, and the next call may ask again at once.
        lastUnreadFetchTime = Clock::RealTime();
        if (!response.data) return;
        unreadCount = std::max(response.data->unreadCount, 0);
        latestPublishedAt = response.data->latestPublishedAt;
        OnUnreadChanged.Raise();
    };
    const auto failed = [askedFor] {
        if (askedFor == UserSession::Generation()) unreadFetchInFlight = false;
    };
    ApiManager::Instance()->SendRequest(ChangelogUnreadCountRequest(), false).Then(Forever(), answered, failed);
}

void ChangelogUnread::MarkRead() {
    ForgetAnEarlierPlayer();
    ApiManager::Instance()->SendRequest(ChangelogMarkReadRequest(), false);
    unreadCount = 0;
    OnUnreadChanged.Raise();
}

} // namespace Platform::Core
