#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// The bar over the conversation: who is there, the disappearing-messages switch, and the way to full screen.
class ChatHeader final : public Component {
public:
    /// The switch's floating panel goes into `overlay`, so that it draws over the messages.
    void Build(Node& overlay);

    /// `typingName` is empty unless support is typing.
    void ShowStatus(bool isOnline, std::string_view typingName);
    void ShowDisappearing(bool isOn);
    void HideFloatingPanel() { disappearingFloatingPanel->SetActive(false); }
    void ShowFullscreen(bool isFullscreen);

    Event<bool> onDisappearingToggled;
    Event<bool> onFullscreenAsked;

private:
    void BuildFloatingPanel(Node& overlay);
    void Awake() override;

    Ref<Label> statusHeaderText, disappearingLabel;
    Ref<Image> statusIndicatorImage;
    Ref<Button> disappearingToggleButton, expandButton, shrinkButton;
    Ref<Toggle> disappearingToggle;
    Ref<Node> disappearingFloatingPanel, disappearingOnMark;
};

} // namespace Platform::Core
