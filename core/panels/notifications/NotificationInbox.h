#pragma once

#include "core/services/realtime/NotificationRecords.h"
#include "core/services/realtime/ProgressRecords.h"

#include <set>

namespace Platform::Core {

/// Whether its row offers a reward.
bool IsClaimable(const NotificationItemData& item);

/// The notification centre's copy of the player's notifications and broadcasts. It shows reads and claims at once,
/// reports them over the realtime link, and takes back a claim that did not go through.
class NotificationInbox final : public Object {
public:
    /// For this long, a list from the server cannot make unread what the player has just read.
    static constexpr double LocalReadOverrideWindowSeconds = 3;

    /// Follows the link's lists, starting from the latest, and asks for fresh notifications.
    void Open();
    void Close();

    /// The broadcasts, then the notifications, each in the server's order.
    std::vector<NotificationItemData> Entries() const;

    void MarkNotificationAsRead(const std::string& id);
    void MarkAllAsRead();
    void Claim(const NotificationItemData& item);
    void ClaimAll();

    Event<> onChanged;

private:
    static constexpr std::string_view logTag = "NotificationView";
    using ClaimAnswer = std::optional<SocketClaimResponse>;
    struct ClaimAllOutcome {
        bool anySuccess = false;
        bool anyFailure = false;
    };

    void ReceiveNotifications(const std::vector<NotificationItemData>& received);
    void ReceiveBroadcasts(const std::vector<ActiveBroadcastData>& received);
    void ApplyLocalReadMarks();
    void SetRead(const std::string& id, bool isRead);
    void MarkLocally(const std::string& id);
    void MarkAndReport(const std::string& id);
    void DismissCampaign(const NotificationItemData& item);

    void SendClaim(const std::string& taskId, const std::function<void(const ClaimAnswer&)>& onAnswer);
    void UndoClaim(const NotificationItemData& item, const ClaimAnswer& answer, std::string_view kind);
    void OnClaimAllAnswer(const NotificationItemData& item, const ClaimAnswer& answer, ClaimAllOutcome& outcome);

    std::vector<NotificationItemData> cachedNotifications;
    std::vector<ActiveBroadcastData> cachedBroadcasts;
    std::set<std::string> locallyMarkedReadIds;
    double locallyMarkedReadExpiry = 0;
    int pendingClaimAllCount = 0;
};

} // namespace Platform::Core
