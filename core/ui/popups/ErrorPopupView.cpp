#include "core/ui/popups/ErrorPopupView.h"

#include "core/services/PlatformContainer.h"
#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {
namespace {

const ViewEntry<ErrorPopupView> entry{"ErrorPopup"};
Ref<ErrorPopupView> instance;

} // namespace

Ref<ErrorPopupView> ErrorPopupView::Instance() { return instance; }

void ErrorPopupView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Error", .size = {1120, 680}});
    messageText = BuildMessage(body, "circle-alert", "");
    confirmButton = Ui::PrimaryButton(body, "Confirm", ButtonAt(0, "OK"));
    confirmButton->onClick.Add(this, &ErrorPopupView::OnConfirmClicked);
}

void ErrorPopupView::Awake() {
    if (instance) return GetNode().Destroy();
    instance = this;
    PlatformContainer::RegisterService<IErrorPopup>(this);
    PopupView::Awake();
}

void ErrorPopupView::ShowError(const std::string& title, const std::string& message, Action onConfirm,
                               const std::string& buttonText, bool showCloseButton) {
    Show({title, message, std::move(onConfirm), buttonText, showCloseButton});
}

void ErrorPopupView::OnBeforeShow() {
    PopupView::OnBeforeShow();
    titleText->SetText(FirstNotEmpty({GetArg<std::string>(0), "Error"}));
    messageText->SetText(GetArg<std::string>(1));
    onConfirmAction = GetArg<Action>(2);
    confirmButton->label->SetText(FirstNotEmpty({GetArg<std::string>(3), "OK"}));
    isBack = GetArg(4, true);
    closeButton->GetNode().SetActive(isBack);
}

void ErrorPopupView::OnConfirmClicked() {
    // A copy, because the action may show another error.
    if (const Action action = onConfirmAction) action();
    if (IsAlive()) Hide();
}

} // namespace Platform::Core
