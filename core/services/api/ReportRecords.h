#pragma once

// The player's history, and the changelog. Report values are loosely typed; the methods turn them into texts.

#include "core/services/api/ApiResponse.h"

namespace Platform::Core {

struct SessionRecordItem {
    std::int64_t id = 0;
    std::string gameName;
    std::string inBalance;
    std::string outBalance;
    Json spinsCount;
    Json betsCount;
    std::string type;

    std::string DisplayCount() const;
    int TotalCount() const;
};
RECORD(SessionRecordItem, id, gameName, inBalance, outBalance, spinsCount, betsCount, type)

struct SpinRecordItem {
    std::int64_t id = 0;
    std::string betAmount;
    std::string totalWin;
    std::string gameName;
    std::string inBalance;
    std::string outBalance;

    /// Worked out from the other amounts when the server left it out.
    std::string EffectiveOutBalance() const;
};
RECORD(SpinRecordItem, id, betAmount, totalWin, gameName, inBalance, outBalance)

struct TransactionRecordItem {
    std::string transactionId;
    std::string type;
    std::string walletType;
    Json amount;
    Json happyHourMultiplier;
    std::string createdAt;

    std::string FormattedAmount() const;
    std::string FormattedMultiplier() const;
};
RECORD(TransactionRecordItem, transactionId, type, walletType, amount, happyHourMultiplier, createdAt)

struct BonusRecordItem {
    std::string id;
    std::string type;
    Json originalAmount;
    std::string expiresAt;
    std::string createdAt;

    std::string FormattedAmount() const;
};
RECORD(BonusRecordItem, id, type, originalAmount, expiresAt, createdAt)

struct ChangelogEntry {
    std::string id;
    std::string title;
    std::string slug;
    std::string version;
    std::string category;
    std::vector<std::string> tags;
    std::string summary;
    std::string content;
    std::string image_url;
    std::optional<TimePoint> published_at;
};
RECORD(ChangelogEntry, id, title, slug, version, category, tags, summary, content, image_url, published_at)

struct ChangelogListData {
    std::vector<ChangelogEntry> entries;
};
RECORD(ChangelogListData, entries)

struct ChangelogUnreadCountData {
    int unreadCount = 0;
    std::string latestVersion;
    std::optional<TimePoint> latestPublishedAt;
};
RECORD(ChangelogUnreadCountData, unreadCount, latestVersion, latestPublishedAt)

using ChangelogListResponse = ApiDataResponse<std::optional<ChangelogListData>>;
using ChangelogUnreadCountResponse = ApiDataResponse<std::optional<ChangelogUnreadCountData>>;

} // namespace Platform::Core
