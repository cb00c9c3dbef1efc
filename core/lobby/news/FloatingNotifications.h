#pragma once

#include "core/lobby/news/FloatingNotificationBanner.h"
#include "core/ui/BaseCanvasView.h"

#include <deque>
#include <set>

namespace Platform::Core {

/// Whether a time (Unix seconds, Unix milliseconds or a date) lies at most 30 s before `now`, or 5 s after it.
bool IsTimestampFresh(std::string_view timestamp, TimePoint now);

/// Decides which notifications and broadcasts of the realtime link deserve a banner, shows them one at a time, and
/// carries out what the player chooses on them.
class FloatingNotifications final : public Component {
public:
    /// The controls that a banner can point at.
    struct Anchors {
        Ref<Node> levelupAnchor, profileAnchor, mainLogoAnchor;
        Ref<Node> cashbackAnchor, rankingAnchor, notificationAnchor;
    };

    FloatingNotifications(FloatingNotificationBanner& banner, Anchors anchors, BaseCanvasView& lobby)
        : banner(banner), anchors(std::move(anchors)), lobby(lobby) {}

    void OpenBroadcastView();
    /// A view has come over the lobby: the banner up makes way and waits at the head of the queue, and the next ones
    /// wait behind it, so that none stands under the view.
    void StepAside();
    /// The lobby is in front again: the banners that waited come in turn.
    void StepBack();

private:
    struct Target {
        Ref<Node> anchor;
        bool isUpper;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleFloatingNotificationsReceived(const std::vector<NotificationItemData>& items);
    void HandleLobbyActiveBroadcastsReceived(const std::vector<ActiveBroadcastData>& broadcasts);
    void EnqueueFloatingNotification(NotificationItemData item);
    void ShowNextFloatingNotification();
    Target ResolveFloatingAnchor(const NotificationItemData& item) const;
    bool IsLobbyInFront() const;
    static bool IsReadSinceQueued(const NotificationItemData& item);

    void HandleFloatingClaimClicked(const NotificationItemData& item);
    void HandleFloatingCloseClicked(const NotificationItemData& item);
    void HandleFloatingBodyClicked();
    void HideAndShowNext();
    void SendScheduledGlobalImpression(const std::string& campaignId, const std::string& action);

    Ref<FloatingNotificationBanner> banner;
    Anchors anchors;
    Ref<BaseCanvasView> lobby;
    std::deque<NotificationItemData> floatingQueue;
    std::set<std::string> seenFloatingIds;
    std::vector<ActiveBroadcastData> cachedActiveBroadcasts;
};

} // namespace Platform::Core
