#pragma once

#include "core/services/realtime/NotificationRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// The first sprite named for the avatar's file or for its id; else the one at id - 1; else the first.
Sprite PickAvatarSprite(const std::vector<Sprite>& sprites, int avatarId, std::string_view avatarName);

/// Shows the signed-in player and the count of unread notifications.
class LobbyHeader final : public Component {
public:
    struct Parts {
        Ref<Label> usernameText, balanceText, userLevelText;
        Ref<Image> avatarImage, levelBar;
        Ref<Node> notificationBadgeObject;
        Ref<Label> notificationCountText;
    };

    explicit LobbyHeader(Parts parts) : parts(std::move(parts)) {}

    void RefreshUserHUD();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateNotificationBadge(int unread);

    Parts parts;
};

} // namespace Platform::Core
