#pragma once

#include "core/ui/IErrorPopup.h"
#include "core/ui/popups/PopupView.h"

namespace Platform::Core {

/// Arguments: title, message, action, button text, and whether it may be closed without the button. The action runs
/// before the popup hides, and only from the button. A second popup destroys itself.
class ErrorPopupView : public PopupView, public IErrorPopup {
public:
    static Ref<ErrorPopupView> Instance();

    void ShowError(const std::string& title, const std::string& message, Action onConfirm,
                   const std::string& buttonText, bool showCloseButton) override;
    void OnConfirmClicked();

private:
    void BuildScreen(Node& content) override;
    void Awake() override;
    void OnBeforeShow() override;

    Ref<Label> messageText;
    Ref<Button> confirmButton;
    Action onConfirmAction;
};

/// Other names of the one error popup.
using AlertPopupView = ErrorPopupView;
using ErrorView = ErrorPopupView;

} // namespace Platform::Core
