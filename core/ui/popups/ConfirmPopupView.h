#pragma once

#include "core/ui/popups/PopupView.h"

namespace Platform::Core {

/// Arguments: title, message, confirm action, cancel action, confirm label, cancel label. An empty text keeps the one
/// shown before. Either action runs after the popup has begun to hide; the back key cancels.
class ConfirmPopupView final : public PopupView {
public:
    ConfirmPopupView() { keepAcrossScenes = true; }

    void OnConfirmClicked();
    void OnCancelClicked();
    void OnBack() override;

private:
    struct Actions {
        Action confirm, cancel;
    };

    void BuildScreen(Node& content) override;
    void OnBeforeShow() override;

    Ref<Label> messageText;
    Ref<Button> confirmButton, cancelButton;
    Actions actions;
};

} // namespace Platform::Core
