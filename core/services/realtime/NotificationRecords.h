/*
 * Holds the records that NotificationFeed reads from the server's pushes. Some values can sit in
 * either of two members, and the Resolved methods choose between them; code that reads one member
 * directly may find it empty although the value came. The read flags are also changed locally, by
 * NotificationFeed::SetRead.
 */
#pragma once

#include "core/services/Common.h"

namespace Platform::Core {

struct NotificationCountsData {
    // ReceiveCounts fills this by position, so `unread` has to stay before `total`.
    int unread = 0;
    int total = 0;
};
RECORD(NotificationCountsData, unread, total)

struct NotificationMetadata {
    std::string campaignId;
    std::string targetPosition;
};
RECORD(NotificationMetadata, campaignId, targetPosition)

struct NotificationItemData {
    std::string id;
    std::string _id;
    std::string type;
    std::string title;
    std::string message;
    std::string timestamp;
    bool is_read = false;
    bool isHistory = false;
    std::string campaignId;
    std::string targetPosition;
    NotificationMetadata metadata;
    int level = 0;
    std::string tier;
    std::string taskId;
    int xpReward = 0;
    std::string completedAt;
    double amount = 0;
    std::string currency;
    std::string transactionId;
    std::string txType;

    std::string ResolvedId() const { return FirstNotEmpty({id, _id}); }
    // Here the metadata wins, while for the target position the item's own value does: with "a" in
    // the metadata and "b" on the item, the campaign is "a" and the position "b".
    std::string ResolvedCampaignId() const { return FirstNotEmpty({metadata.campaignId, campaignId}); }
    std::string ResolvedTargetPosition() const { return FirstNotEmpty({targetPosition, metadata.targetPosition}); }
};
RECORD(NotificationItemData, id, _id, type, title, message, timestamp, is_read, isHistory, campaignId, targetPosition,
       metadata, level, tier, taskId, xpReward, completedAt, amount, currency, transactionId, txType)

struct BroadcastDelivery {
    std::string type;
    int maxShows = 0;
    int minGapSec = 0;
    int intervalSec = 0;
};
RECORD(BroadcastDelivery, type, maxShows, minGapSec, intervalSec)

struct ActiveBroadcastData {
    std::string _id;
    std::string title;
    std::string message;
    std::string imageUrl;
    std::string targetUrl;
    int priority = 0;
    // The reverse of a notification's is_read: an absent flag counts as read.
    bool isUnread = false;
    std::int64_t updatedAt = 0;
    std::string windowStart;
    std::string windowEnd;
    std::optional<BroadcastDelivery> delivery;
};
RECORD(ActiveBroadcastData, _id, title, message, imageUrl, targetUrl, priority, isUnread, updatedAt, windowStart,
       windowEnd, delivery)

} // namespace Platform::Core
