#include "ExitQuestion.h"

namespace Platform::Games::SL_ROJA {

void BuildExitQuestion(PopupManager& popups) {
    Node* errorPopup = popups.GetNode().Find("ErrorPopup");
    Node* okButton = errorPopup ? errorPopup->Find("Ok") : nullptr;
    if (!errorPopup || !okButton) return;
    const Label* title = errorPopup->Find("Title") ? errorPopup->Find("Title")->Get<Label>() : nullptr;
    const Label* message = errorPopup->Find("Message") ? errorPopup->Find("Message")->Get<Label>() : nullptr;

    Node& copy = errorPopup->Clone(*errorPopup->Parent());
    copy.SetName("QuitPopup");
    copy.SetActive(false);
    Button* yes = GetClonedPopupComponent<Button>(okButton->Get<Button>(), *errorPopup, copy);
    if (!yes) {
        copy.Destroy();
        return;
    }
    if (Label* copied = GetClonedPopupComponent<Label>(title, *errorPopup, copy)) copied->SetText("Quit Game");
    if (Label* copied = GetClonedPopupComponent<Label>(message, *errorPopup, copy))
        copied->SetText("Are you sure you want to quit?");
    yes->GetNode().SetName("Yes");
    yes->label->SetText("Yes");
    Node& no = yes->GetNode().Clone(*yes->GetNode().Parent());
    no.SetName("No");
    no.SetActive(true);
    no.Require<Button>().label->SetText("No");

    const Ref<PopupManager> owner(popups);
    yes->onClick.Add(owner, [owner] { owner->onLeave.Raise(); });
    no.Require<Button>().onClick.Add(owner, [owner] { owner->OnExitGameNoClicked(); });
    if (popups.exitGamePopup) popups.exitGamePopup->Destroy();
    popups.exitGamePopup = copy;
}

} // namespace Platform::Games::SL_ROJA
