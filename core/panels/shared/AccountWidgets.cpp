#include "core/panels/shared/AccountWidgets.h"

#include "core/launch/media/AudioManager.h"
#include "core/panels/whats_new/ChangelogUnread.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {

void AddMuteButtons(Node& parent, const Place& place, std::string_view logTag) {
    Node& pair = Group(parent, "Sound", place);
    const auto addButton = [&](const char* name, const char* text, const char* icon, bool mutes) {
        Button& button = Ui::SecondaryButton(pair, name, {.size = place.size, .text = text, .icon = icon});
        button.onClick.Add(pair, [=] {
            PlatformLogger::Log(logTag, fmt::format("{} button clicked.", name));
            AudioManager::Instance()->SetMute(mutes);
        });
        const auto follow = [node = Ref(button.GetNode()), mutes](bool muted) { node->SetActive(muted != mutes); };
        follow(AudioManager::Instance()->IsMuted());
        AudioManager::OnMuteStateChanged.Add(pair, follow);
    };
    addButton("Mute", "Sound on", "volume-2", true);
    addButton("Unmute", "Sound off", "volume-x", false);
}

Button& LogoutButton(Node& parent, const Place& place, std::string_view logTag) {
    Button& button = Ui::DangerButton(
        parent, "Logout",
        {.anchor = place.anchor, .at = place.at, .size = place.size, .text = "Log out", .icon = "log-out"});
    button.onClick.Add(button, [logTag] {
        PlatformLogger::Log(logTag, "Logout button clicked.");
        UIManager::Instance()->RequestLogoutConfirmation();
    });
    return button;
}

Button& BackButton(Node& frame) {
    return Ui::IconButton(frame, "Back",
                          {.anchor = Anchor::TopLeft, .at = {36, -27}, .size = {80, 80}, .icon = "arrow-left"});
}

Node& SelectedTick(Node& parent, const Place& place) {
    Node& tick = Group(parent, "Tick", place);
    tick.Add<Image>(Shape{.radius = Shape::round, .fill = Rgb(0x22b455), .borderWidth = 3, .border = Color::White});
    Icon(tick, "Icon", {.size = place.size * 0.62f, .icon = "check"});
    return tick;
}

void AddWhatsNewBadge(Node& button) {
    Node& badge = Panel(button, "WhatsNewBadge",
                        {.anchor = Anchor::TopRight,
                         .at = {12, 14},
                         .size = {50, 50},
                         .fill = Rgb(0xf43f4e),
                         .radius = Shape::round,
                         .border = Color::White});
    Label& count = Text(badge, "Count", {.anchor = Anchor::Fill, .size = {-10, 0}, .fontSize = 26, .font = Font::Bold});
    const auto apply = [badge = Ref(badge), count = Ref(count)] { ChangelogUnread::ApplyBadge(*badge, *count); };
    apply();
    ChangelogUnread::OnUnreadChanged.Add(badge, apply);
}

Image& IconDisc(Node& parent, std::string name, std::string icon, const Place& place) {
    Node& disc = Group(parent, std::move(name), place);
    Tint(disc.Add<Image>(Shape{.radius = Shape::round}), &Look::accent, 0.18f);
    Image& image = Icon(disc, "Icon", {.size = place.size * 0.54f, .icon = std::move(icon)});
    Tint(image, &Look::accent);
    return image;
}

} // namespace Platform::Core
