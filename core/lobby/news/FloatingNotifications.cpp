/*
 * Sifts the realtime link's notifications and broadcasts, queues those that pass, and puts them on
 * the one banner in turn. Both feed handlers end in EnqueueFloatingNotification, which starts the
 * queue only when the banner is free. After that the banner drives it: a claim's answer, a close,
 * a body click or a timeout leads back to ShowNextFloatingNotification. While another view covers
 * the lobby the queue stands still, until StepBack sets it going again.
 */
#include "core/lobby/news/FloatingNotifications.h"

#include "core/lobby/LobbyLink.h"
#include "core/lobby/news/StoredTime.h"
#include "core/panels/broadcasts/BroadcastBanners.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view tag = "LobbyController";
constexpr auto Cooldown24HoursMs = 86'400'000ms;
constexpr auto LiveFreshnessMs = 30'000ms;
// Lets a stamp from a clock slightly ahead of this device's still count as fresh.
constexpr auto clockSkew = 5s;
// Numbers below this are taken as seconds, the others as milliseconds: 1'700'000'000 is multiplied
// by 1000, 1'700'000'000'000 is kept. As seconds the limit lies in the year 2286, as milliseconds
// in April 1970, so present-day stamps of either kind fall on the right side.
constexpr std::int64_t firstMillisecondStamp = 10'000'000'000;
// The prefixes keep campaign and broadcast ids apart in the preferences. Changing one forgets the
// turns stored under it.
const std::string PrefPrefixCampaign = "floating_sc_";
const std::string PrefPrefixBroadcast = "floating_bc_";

// These get a banner only while their timestamp is fresh. The match is exact, case included.
constexpr std::array<std::string_view, 8> liveTypes{"backoffice_broadcast", "cashback-update",   "level-up",
                                                    "leaderboard-update",   "task-completed",    "task-claimable",
                                                    "sportsbook-settle",    "transaction-update"};

/// True once in 24 hours for each key, on this device.
bool TakeDailyTurn(const std::string& key) {
    // A true answer also uses up the turn, so ask only after every other condition has passed. A
    // missing or unreadable time counts as never taken.
    const auto last = StoredTime::Read(key);
    if (last && *last > Clock::Now() - Cooldown24HoursMs) return false;
    StoredTime::WriteNow(key);
    return true;
}

// Does nothing without a connected link. The counts are requested after the mark, so that they can
// take it into account.
void MarkFloatingNotificationRead(const NotificationItemData& item) {
    const auto link = LobbyLink::Connected();
    if (!link) return;
    link->Emit("mark-read", Json::Object({{"id", item.ResolvedId()}}));
    link->Emit("get-notification-counts");
}

// The fallback for items that name no known position. Expects a lower-case type, and may return
// only names that are keys in ResolveFloatingAnchor, whose lookup throws on others.
std::string_view PositionForType(const std::string& type) {
    if (type.starts_with("task-") || type == "level-up") return "levelup";
    if (type == "cashback-update") return "cashback";
    if (type == "leaderboard-update") return "ranking";
    if (type == "transaction-update") return "profile";
    if (type == "broadcast") return "main-logo";
    return "notification";
}

} // namespace

bool IsTimestampFresh(std::string_view timestamp, TimePoint now) {
    TimePoint time;
    // An integer is tried first; only text that is not one is read as a date.
    if (const auto number = ParseInt64(timestamp)) {
        if (*number < 0) return false;
        time = TimePoint(std::chrono::milliseconds(*number < firstMillisecondStamp ? *number * 1000 : *number));
    } else if (const auto date = ParseIsoTime(timestamp)) {
        time = date->utc;
    } else {
        return false;
    }
    // Both ends count: at 12:00:00, stamps from 11:59:30 to 12:00:05 pass.
    return time >= now - LiveFreshnessMs && time <= now + clockSkew;
}

void FloatingNotifications::Awake() {
    banner->onClaim.Add(this, &FloatingNotifications::HandleFloatingClaimClicked);
    banner->onClose.Add(this, &FloatingNotifications::HandleFloatingCloseClicked);
    banner->onBodyClick.Add(this, [this] { HandleFloatingBodyClicked(); });
    banner->onAutoHidden.Add(this, &FloatingNotifications::ShowNextFloatingNotification);
}

void FloatingNotifications::OnEnable() {
    NotificationFeed::OnActiveBroadcastsReceived.Add(this, &FloatingNotifications::HandleLobbyActiveBroadcastsReceived);
    NotificationFeed::OnNotificationsReceived.Add(this, &FloatingNotifications::HandleFloatingNotificationsReceived);
    // Catches up on what the link received before this was enabled. The seen ids and the daily
    // turns keep a second enabling from repeating banners.
    const auto link = LobbyLink::Existing();
    if (!link) return;
    if (link->CurrentActiveBroadcasts()) HandleLobbyActiveBroadcastsReceived(*link->CurrentActiveBroadcasts());
    if (link->CurrentNotifications()) HandleFloatingNotificationsReceived(*link->CurrentNotifications());
}

void FloatingNotifications::OnDisable() {
    NotificationFeed::OnActiveBroadcastsReceived.RemoveAll(this);
    NotificationFeed::OnNotificationsReceived.RemoveAll(this);
}

void FloatingNotifications::HandleFloatingNotificationsReceived(const std::vector<NotificationItemData>& items) {
    for (const NotificationItemData& item : items) {
        const std::string id = item.ResolvedId();
        // Only accepted items enter seenFloatingIds, so a refused one is judged anew when the next
        // list brings it.
        if (item.isHistory || id.empty() || seenFloatingIds.contains(id)) continue;
        if (item.type == "scheduled-global") {
            const std::string campaign = item.ResolvedCampaignId();
            // TakeDailyTurn stands last because it writes: a read item or one without a campaign
            // must not spend the day's turn.
            if (item.is_read || campaign.empty() || !TakeDailyTurn(PrefPrefixCampaign + campaign)) continue;
            SendScheduledGlobalImpression(campaign, "view");
        } else if (std::ranges::count(liveTypes, item.type) == 0 || !IsTimestampFresh(item.timestamp, Clock::Now())) {
            continue;
        }
        seenFloatingIds.insert(id);
        // The header's level is the session's, which the level's own event leaves as it was.
        if (item.type == "level-up" && UserSession::Instance()->IsAuthenticated())
            UserSession::Instance()->FetchUserMe();
        EnqueueFloatingNotification(item);
    }
}

void FloatingNotifications::HandleLobbyActiveBroadcastsReceived(const std::vector<ActiveBroadcastData>& broadcasts) {
    // The whole list is kept, read ones included, for OpenBroadcastView.
    cachedActiveBroadcasts = broadcasts;
    for (const ActiveBroadcastData& broadcast : broadcasts) {
        if (!broadcast.isUnread || broadcast._id.empty()) continue;
        if (!TakeDailyTurn(PrefPrefixBroadcast + broadcast._id)) continue;
        // Broadcasts skip the freshness test and the seen ids; the daily turn alone limits them.
        // The type "broadcast" later tells the close handler not to mark the item as read.
        EnqueueFloatingNotification({.id = "bc_" + broadcast._id,
                                     ._id = broadcast._id,
                                     .type = "broadcast",
                                     .title = FirstNotEmpty({broadcast.title, "Announcement"}),
                                     .message = broadcast.message,
                                     .targetPosition = "main-logo"});
    }
    BroadcastBanners::PreloadAll(broadcasts);
}

void FloatingNotifications::EnqueueFloatingNotification(NotificationItemData item) {
    floatingQueue.push_back(std::move(item));
    // A banner that is fading out still counts as showing, so the item waits and the end of the
    // fade fetches it.
    if (!banner->IsShowing()) ShowNextFloatingNotification();
}

void FloatingNotifications::ShowNextFloatingNotification() {
    // Returns with the queue untouched. Show replaces whatever is up, so callers come here only
    // once the banner is free.
    if (!IsLobbyInFront()) return;
    // One that the player has read in the meantime, in the notifications, would ask again for what is done.
    while (!floatingQueue.empty() && IsReadSinceQueued(floatingQueue.front())) floatingQueue.pop_front();
    if (floatingQueue.empty()) return;
    const NotificationItemData item = std::move(floatingQueue.front());
    floatingQueue.pop_front();
    const Target target = ResolveFloatingAnchor(item);
    banner->Show(item, *target.anchor, target.isUpper);
}

bool FloatingNotifications::IsLobbyInFront() const {
    const Ref<BaseCanvasView> current = UIManager::Instance()->CurrentOpenedView();
    // No opened view at all also means that the lobby is in front.
    return !current || current.Get() == lobby.Get();
}

bool FloatingNotifications::IsReadSinceQueued(const NotificationItemData& item) {
    const auto link = LobbyLink::Existing();
    // An item that was already read when queued is still shown; only a change from unread to read
    // drops it.
    if (item.is_read || !link || !link->CurrentNotifications()) return false;
    return std::ranges::any_of(*link->CurrentNotifications(), [&](const NotificationItemData& latest) {
        return latest.is_read && latest.ResolvedId() == item.ResolvedId();
    });
}

void FloatingNotifications::StepAside() {
    // Goes to the front, so that it is the next to return. Withdraw gives nothing once a choice
    // was made, and then the queue stays as it is.
    if (std::optional<NotificationItemData> shown = banner->Withdraw()) floatingQueue.push_front(std::move(*shown));
}

void FloatingNotifications::StepBack() {
    if (!banner->IsShowing()) ShowNextFloatingNotification();
}

FloatingNotifications::Target FloatingNotifications::ResolveFloatingAnchor(const NotificationItemData& item) const {
    const std::map<std::string_view, Target> targets{
        {"levelup", {anchors.levelupAnchor, true}},    {"profile", {anchors.profileAnchor, true}},
        {"main-logo", {anchors.mainLogoAnchor, true}}, {"cashback", {anchors.cashbackAnchor, false}},
        {"ranking", {anchors.rankingAnchor, false}},   {"notification", {anchors.notificationAnchor, false}}};
    // A known position wins over the type: " Profile " is trimmed and lowered to "profile". An
    // unknown or empty one falls back to PositionForType.
    const auto asked = targets.find(ToLower(Trim(item.ResolvedTargetPosition())));
    return asked != targets.end() ? asked->second : targets.at(PositionForType(ToLower(item.type)));
}

void FloatingNotifications::HandleFloatingClaimClicked(const NotificationItemData& item) {
    const auto link = LobbyLink::Connected();
    if (!link) return HideAndShowNext();
    // Holds a copy of the item, as the answer comes after this handler has returned. No answer
    // counts as a failure, which is logged and leaves the item unread.
    const auto answered = [this, item](const std::optional<SocketClaimResponse>& answer) {
        if (answer && answer->success) {
            UserSession::Instance()->FetchUserMe();
            MarkFloatingNotificationRead(item);
        } else {
            const std::string error = FirstNotEmpty({answer ? answer->error : "", "unknown error"});
            PlatformLogger::LogWarning(tag, fmt::format("Floating claim failed for task '{}': {}", item.taskId, error));
        }
        // A late answer finds the banner on the next notification once this one has timed out.
        if (banner->IsShowing(item)) HideAndShowNext();
    };
    link->EmitWithAck<SocketClaimResponse>("claim-daily-task", Json::Object({{"taskId", item.taskId}}), this, answered);
}

void FloatingNotifications::HandleFloatingCloseClicked(const NotificationItemData& item) {
    if (item.type != "broadcast") MarkFloatingNotificationRead(item);
    if (item.type == "scheduled-global") SendScheduledGlobalImpression(item.ResolvedCampaignId(), "dismiss");
    HideAndShowNext();
}

void FloatingNotifications::HandleFloatingBodyClicked() {
    // Hiding comes first, so that a StepAside caused by the view finds the choice made and does
    // not queue this banner again.
    HideAndShowNext();
    OpenBroadcastView();
}

void FloatingNotifications::OpenBroadcastView() {
    UIManager::Instance()->ShowViewNamed("BroadcastView", {cachedActiveBroadcasts});
}

void FloatingNotifications::HideAndShowNext() {
    // The next banner waits for the end of the fade, since Show would cancel it.
    banner->Hide([this] { ShowNextFloatingNotification(); });
}

void FloatingNotifications::SendScheduledGlobalImpression(const std::string& campaignId, const std::string& action) {
    const auto failed = [campaignId, action](const ApiError& error) {
        PlatformLogger::LogWarning(tag, fmt::format("Scheduled-global impression '{}' failed for '{}': {}", action,
                                                    campaignId, error.message));
    };
    ApiManager::Instance()
        ->SendRequest(ScheduledGlobalImpressionRequest(campaignId, action))
        .Then(this, nullptr, failed);
}

} // namespace Platform::Core
