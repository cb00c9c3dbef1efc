/*
 * Keeps the header in step with the session and the realtime link while the component is enabled.
 * Enabling subscribes and fills the badge from the link's last counts, but leaves the player's
 * details to RefreshUserHUD, which runs on a profile change or when called.
 */
#include "core/lobby/header/LobbyHeader.h"

#include "core/lobby/LobbyController.h"
#include "core/lobby/LobbyLink.h"
#include "core/services/PlatformUtils.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {

// The order of the sprites decides, not that of the keys. "img/Fox.png" becomes "fox", which fits
// "fox" and "fox_0"; the underscore keeps "avatar1" from fitting "avatar12". Without a match, id 3
// of 10 gives the third sprite, and id 0 or 11 the first.
Sprite PickAvatarSprite(const std::vector<Sprite>& sprites, int avatarId, std::string_view avatarName) {
    if (sprites.empty()) return {};
    std::vector<std::string> keys;
    if (!avatarName.empty()) keys.push_back(ToLower(std::filesystem::path(avatarName).stem().string()));
    if (avatarId > 0) {
        keys.push_back(fmt::format("avatar{}", avatarId));
        keys.push_back(fmt::format("avatar-{}", avatarId));
    }
    for (const Sprite& sprite : sprites) {
        const std::string name = ToLower(sprite.Name());
        const auto matches = [&](const std::string& key) { return name == key || name.starts_with(key + "_"); };
        if (std::ranges::any_of(keys, matches)) return sprite;
    }
    return avatarId > 0 && avatarId <= std::ssize(sprites) ? sprites[avatarId - 1] : sprites.front();
}

void LobbyHeader::OnEnable() {
    UserSession::OnProfileChanged.Add(this, &LobbyHeader::RefreshUserHUD);
    NotificationFeed::OnNotificationCountsUpdated.Add(
        this, [this](const NotificationCountsData& counts) { UpdateNotificationBadge(counts.unread); });
    PlatformSocketIOManager::OnConnected.Add(this, LobbyLink::HandleSocketConnected);

    const auto link = LobbyLink::Existing();
    if (link && link->CurrentNotificationCounts()) UpdateNotificationBadge(link->UnreadNotificationCount());
}

void LobbyHeader::OnDisable() {
    // RemoveAll goes by owner, so the lambda below needs no handle of its own.
    UserSession::OnProfileChanged.RemoveAll(this);
    NotificationFeed::OnNotificationCountsUpdated.RemoveAll(this);
    PlatformSocketIOManager::OnConnected.RemoveAll(this);
}

void LobbyHeader::RefreshUserHUD() {
    const auto user = UserSession::Instance();
    if (!user) return;
    parts.usernameText->SetText(user->Username());
    parts.balanceText->SetText(PlatformCurrencyUtils::FormatBalance(user->TotalBalance()));
    parts.userLevelText->SetText(FormatNumber(std::max(user->Level(), 1)));
    // 300 XP with 700 to go fill 0.3 of the bar; with both at 0 the check avoids a division by
    // zero.
    const double levelSpan = double(user->CurrentXp()) + user->XpToNextLevel();
    parts.levelBar->SetFillAmount(levelSpan < 1 ? 0 : float(user->CurrentXp() / levelSpan));
    parts.avatarImage->SetSprite(LobbyController::GetAvatarSprite(user->AvatarId(), user->Avatar()));
}

void LobbyHeader::UpdateNotificationBadge(int unread) {
    parts.notificationBadgeObject->SetActive(unread > 0);
    parts.notificationCountText->SetText(unread > 99 ? "99+" : FormatNumber(unread));
}

} // namespace Platform::Core
