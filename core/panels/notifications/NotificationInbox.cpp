#include "core/panels/notifications/NotificationInbox.h"

#include "core/panels/shared/TaskClaim.h"
#include "core/services/Services.h"

namespace Platform::Core {

struct NotificationIdPayload {
    std::string id;
};
RECORD(NotificationIdPayload, id)

namespace {

constexpr std::string_view taskCompletedType = "task-completed";

bool IsTaskToClaim(const NotificationItemData& item) { return item.type == taskCompletedType && !item.taskId.empty(); }

void ReportRead(const std::string& id) {
    PlatformSocketIOManager::Instance()->Emit("mark-read", NotificationIdPayload{id});
}

void AskForCounts() { PlatformSocketIOManager::Instance()->Emit("get-notification-counts"); }

NotificationItemData AsEntry(const ActiveBroadcastData& broadcast) {
    NotificationItemData entry;
    entry.id = entry._id = broadcast._id;
    entry.type = "broadcast";
    entry.title = broadcast.title;
    entry.message = broadcast.message;
    entry.is_read = !broadcast.isUnread;
    if (broadcast.updatedAt >= 1) entry.timestamp = std::to_string(broadcast.updatedAt);
    return entry;
}

} // namespace

bool IsClaimable(const NotificationItemData& item) {
    return item.type == taskCompletedType || (!item.taskId.empty() && item.xpReward > 0);
}

void NotificationInbox::Open() {
    NotificationFeed::OnNotificationsReceived.RemoveAll(this);
    NotificationFeed::OnActiveBroadcastsReceived.RemoveAll(this);
    NotificationFeed::OnNotificationsReceived.Add(this, &NotificationInbox::ReceiveNotifications);
    NotificationFeed::OnActiveBroadcastsReceived.Add(this, &NotificationInbox::ReceiveBroadcasts);

    const auto link = PlatformSocketIOManager::Instance();
    if (const auto& latest = link->CurrentNotifications()) ReceiveNotifications(*latest);
    if (const auto& latest = link->CurrentActiveBroadcasts()) ReceiveBroadcasts(*latest);
    if (link->IsConnected()) link->Emit("get-notifications");
}

void NotificationInbox::Close() {
    NotificationFeed::OnNotificationsReceived.RemoveAll(this);
    NotificationFeed::OnActiveBroadcastsReceived.RemoveAll(this);
    locallyMarkedReadIds.clear();
    pendingClaimAllCount = 0;
}

std::vector<NotificationItemData> NotificationInbox::Entries() const {
    std::vector<NotificationItemData> entries;
    for (const ActiveBroadcastData& broadcast : cachedBroadcasts) entries.push_back(AsEntry(broadcast));
    entries.insert(entries.end(), cachedNotifications.begin(), cachedNotifications.end());
    return entries;
}

void NotificationInbox::ReceiveNotifications(const std::vector<NotificationItemData>& received) {
    cachedNotifications = received;
    ApplyLocalReadMarks();
}

void NotificationInbox::ReceiveBroadcasts(const std::vector<ActiveBroadcastData>& received) {
    cachedBroadcasts = received;
    ApplyLocalReadMarks();
}

void NotificationInbox::ApplyLocalReadMarks() {
    if (pendingClaimAllCount == 0 && Clock::RealTime() > locallyMarkedReadExpiry) locallyMarkedReadIds.clear();
    for (const std::string& id : locallyMarkedReadIds) SetRead(id, true);
    onChanged.Raise();
}

void NotificationInbox::SetRead(const std::string& id, bool isRead) {
    if (id.empty()) return;
    for (NotificationItemData& item : cachedNotifications)
        if (item.ResolvedId() == id) item.is_read = isRead;
    for (ActiveBroadcastData& broadcast : cachedBroadcasts)
        if (broadcast._id == id) broadcast.isUnread = !isRead;
    PlatformSocketIOManager::Instance()->SetRead(id, isRead);
}

void NotificationInbox::MarkLocally(const std::string& id) {
    locallyMarkedReadIds.insert(id);
    locallyMarkedReadExpiry = Clock::RealTime() + LocalReadOverrideWindowSeconds;
    SetRead(id, true);
}

void NotificationInbox::MarkAndReport(const std::string& id) {
    MarkLocally(id);
    ReportRead(id);
}

void NotificationInbox::MarkNotificationAsRead(const std::string& id) {
    if (id.empty()) return;
    MarkAndReport(id);
    AskForCounts();
    onChanged.Raise();
}

void NotificationInbox::MarkAllAsRead() {
    for (const NotificationItemData& item : cachedNotifications) {
        if (item.is_read || item.ResolvedId().empty()) continue;
        MarkAndReport(item.ResolvedId());
        if (item.type == "scheduled-global") DismissCampaign(item);
    }
    for (const ActiveBroadcastData& broadcast : cachedBroadcasts)
        if (broadcast.isUnread && !broadcast._id.empty()) MarkAndReport(broadcast._id);
    PlatformSocketIOManager::Instance()->Emit("mark-all-read");
    AskForCounts();
    onChanged.Raise();
}

void NotificationInbox::DismissCampaign(const NotificationItemData& item) {
    if (item.ResolvedCampaignId().empty()) return;
    ApiManager::Instance()
        ->SendRequest(ScheduledGlobalImpressionRequest(item.ResolvedCampaignId(), "dismiss"))
        .Then(this, nullptr, [](const ApiError& error) {
            PlatformLogger::LogWarning(logTag, "Scheduled-global dismiss failed: " + error.ForLog());
        });
}

void NotificationInbox::SendClaim(const std::string& taskId, const std::function<void(const ClaimAnswer&)>& onAnswer) {
    ClaimDailyTask(taskId, this, onAnswer);
    // The link drops what it cannot send, so no answer will ever come.
    if (!PlatformSocketIOManager::Instance()->IsConnected()) onAnswer(std::nullopt);
}

void NotificationInbox::UndoClaim(const NotificationItemData& item, const ClaimAnswer& answer, std::string_view kind) {
    locallyMarkedReadIds.erase(item.ResolvedId());
    SetRead(item.ResolvedId(), false);
    const std::string error = FirstNotEmpty({answer ? answer->error : "", "unknown error"});
    PlatformLogger::LogWarning(logTag, fmt::format("{} failed for task '{}': {}", kind, item.taskId, error));
}

void NotificationInbox::Claim(const NotificationItemData& item) {
    if (!IsTaskToClaim(item)) return MarkNotificationAsRead(item.ResolvedId());
    SetRead(item.ResolvedId(), true);
    SendClaim(item.taskId, [this, item](const ClaimAnswer& answer) {
        if (answer && answer->success) {
            UserSession::Instance()->FetchUserMe();
            MarkNotificationAsRead(item.ResolvedId());
        } else {
            UndoClaim(item, answer, "Claim");
            onChanged.Raise();
        }
    });
    onChanged.Raise();
}

void NotificationInbox::ClaimAll() {
    if (pendingClaimAllCount > 0) return;
    std::vector<NotificationItemData> claims;
    for (const NotificationItemData& item : cachedNotifications) {
        if (item.is_read) continue;
        if (IsTaskToClaim(item)) {
            claims.push_back(item);
            MarkLocally(item.ResolvedId());
        } else if (!item.ResolvedId().empty()) {
            MarkAndReport(item.ResolvedId());
        }
    }
    onChanged.Raise();
    if (claims.empty()) return AskForCounts();

    pendingClaimAllCount = int(claims.size());
    const auto outcome = std::make_shared<ClaimAllOutcome>();
    for (const NotificationItemData& item : claims) {
        SendClaim(item.taskId,
                  [this, item, outcome](const ClaimAnswer& answer) { OnClaimAllAnswer(item, answer, *outcome); });
    }
}

void NotificationInbox::OnClaimAllAnswer(const NotificationItemData& item, const ClaimAnswer& answer,
                                         ClaimAllOutcome& outcome) {
    if (answer && answer->success) {
        outcome.anySuccess = true;
        if (!item.ResolvedId().empty()) ReportRead(item.ResolvedId());
    } else {
        outcome.anyFailure = true;
        UndoClaim(item, answer, "Claim-all");
    }
    pendingClaimAllCount = std::max(pendingClaimAllCount - 1, 0);
    if (pendingClaimAllCount > 0) return;
    if (outcome.anySuccess) UserSession::Instance()->FetchUserMe();
    AskForCounts();
    if (outcome.anyFailure) onChanged.Raise();
}

} // namespace Platform::Core
