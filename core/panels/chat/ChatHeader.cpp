/*
 * Draws the chat's status bar and passes requests on as events; the label and the full-screen
 * buttons change only when the matching Show method is called.
 */
#include "core/panels/chat/ChatHeader.h"

namespace Platform::Core {

void ChatHeader::Awake() {
    disappearingToggleButton->onClick.Add(
        this, [this] { disappearingFloatingPanel->SetActive(!disappearingFloatingPanel->IsActiveSelf()); });
    disappearingToggle->onValueChanged.Add(this, [this](bool isOn) {
        // Hidden before the event, so handlers find the panel already closed.
        HideFloatingPanel();
        onDisappearingToggled.Raise(isOn);
    });
    expandButton->onClick.Add(this, [this] { onFullscreenAsked.Raise(true); });
    shrinkButton->onClick.Add(this, [this] { onFullscreenAsked.Raise(false); });
}

void ChatHeader::ShowStatus(bool isOnline, std::string_view typingName) {
    constexpr Color onlineIndicatorColor{0, 1, 0.19907355f, 1};
    constexpr Color offlineIndicatorColor{0.5f, 0.5f, 0.5f, 1};
    statusIndicatorImage->SetColor(isOnline ? onlineIndicatorColor : offlineIndicatorColor);
    // Typing comes before the online state, so a name is shown even when isOnline is false.
    if (!typingName.empty()) statusHeaderText->SetText(fmt::format("{} • Typing...", typingName));
    else if (isOnline) statusHeaderText->SetText("Online • Typically replies instantly");
    else statusHeaderText->SetText("Agent offline - your messages will be answered when they return");
}

void ChatHeader::ShowDisappearing(bool isOn) {
    disappearingLabel->SetText(isOn ? "24h: ON" : "24h: OFF");
    // Set without notice, or showing a state would raise onDisappearingToggled as if the player
    // had switched it.
    disappearingToggle->SetOnWithoutNotify(isOn);
    disappearingOnMark->SetActive(isOn);
}

void ChatHeader::ShowFullscreen(bool isFullscreen) {
    expandButton->GetNode().SetActive(!isFullscreen);
    shrinkButton->GetNode().SetActive(isFullscreen);
}

} // namespace Platform::Core
