#pragma once

#include "Messages.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::OT_ZYFO {

enum class PopupType { Split, Double, Insurance };

/// Asks before an action that costs more. For a split and a double the player can have it never ask again.
class ActionPopup : public Component {
public:
    static ActionPopup& Build(Node& parent);
    explicit ActionPopup(Node& node);

    static bool ShouldSkip(PopupType type);
    void Show(std::string_view message, PopupType type, std::function<void()> yes, std::function<void()> no);

private:
    void Answer(const std::function<void()>& action);

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> messageText;
    Ref<Toggle> dontShowAgainToggle;
    PopupType currentType = PopupType::Insurance;
    std::function<void()> onYes, onNo;
};

} // namespace Platform::Games::OT_ZYFO
