#include "core/ui/popups/ConfirmPopupView.h"

#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

static const ViewEntry<ConfirmPopupView> entry{"ConfirmationCanvas"};

void ConfirmPopupView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Leaving already?", .size = {1120, 680}});
    messageText = BuildMessage(body, "door-open", "Are you sure you want to leave?");
    cancelButton = Ui::SecondaryButton(body, "Cancel", ButtonAt(-226, "No"));
    confirmButton = Ui::PrimaryButton(body, "Confirm", ButtonAt(226, "Yes"));
    cancelButton->onClick.Add(this, &ConfirmPopupView::OnCancelClicked);
    confirmButton->onClick.Add(this, &ConfirmPopupView::OnConfirmClicked);
}

void ConfirmPopupView::OnBeforeShow() {
    PopupView::OnBeforeShow();
    actions = {GetArg<Action>(2), GetArg<Action>(3)};
    const auto write = [this](Label& label, int index) {
        if (const auto text = GetArg<std::string>(index); !text.empty()) label.SetText(text);
    };
    write(*titleText, 0);
    write(*messageText, 1);
    write(*confirmButton->label, 4);
    write(*cancelButton->label, 5);
}

void ConfirmPopupView::OnConfirmClicked() {
    const Action confirm = std::exchange(actions, {}).confirm;
    Hide();
    if (confirm) confirm();
}

void ConfirmPopupView::OnCancelClicked() {
    const Action cancel = std::exchange(actions, {}).cancel;
    Hide();
    if (cancel) cancel();
}

void ConfirmPopupView::OnBack() {
    const Action cancel = std::exchange(actions, {}).cancel;
    PopupView::OnBack();
    if (cancel) cancel();
}

} // namespace Platform::Core
