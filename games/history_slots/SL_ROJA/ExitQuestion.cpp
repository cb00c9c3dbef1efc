/*
 * Builds the quit question by cloning the error popup and turning its one button into two answers.
 * The steps run from finding the parts, through cloning and relabelling, to placing and wiring the
 * buttons, and the new popup replaces the old question only at the end.
 */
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
    // The parts are found by their sibling indexes, so all lookups must come before the second
    // button is added to the copy.
    Button* yes = GetClonedPopupComponent<Button>(okButton->Get<Button>(), *errorPopup, copy);
    // The former question is still in place here, so giving up only means removing the copy.
    if (!yes) {
        copy.Destroy();
        return;
    }
    if (Label* copied = GetClonedPopupComponent<Label>(title, *errorPopup, copy)) copied->SetText("Quit Game");
    if (Label* copied = GetClonedPopupComponent<Label>(message, *errorPopup, copy))
        copied->SetText("Are you sure you want to quit?");
    yes->GetNode().SetName("Yes");
    yes->label->SetText("Yes");
    // Cloned before any handler is added below, so "No" does not take over the one that leaves.
    Node& no = yes->GetNode().Clone(*yes->GetNode().Parent());
    no.SetName("No");
    no.SetActive(true);
    no.Require<Button>().label->SetText("No");
    // Side by side where the notice's button stood, each 0.8 of its width, their middles 0.6 of that off its own.
    const float width = okButton->Size().x * 0.8f;
    // A notice button 300 wide gives answers 240 wide with their middles 144 to either side, which
    // leaves 48 between them.
    const Vec2 at = okButton->Position();
    for (const auto& [button, side] : {std::pair{&yes->GetNode(), -1.0f}, {&no, 1.0f}}) {
        // A layout on the parent would otherwise override the width and position set here.
        LayoutElement* element = button->Get<LayoutElement>();
        (element ? *element : button->Add<LayoutElement>()).ignoreLayout = true;
        button->SetWidth(width);
        button->SetPosition({at.x + side * 0.6f * width, at.y});
    }

    // The handlers outlive this call, so they hold a Ref of their own.
    const Ref<PopupManager> owner(popups);
    yes->onClick.Add(owner, [owner] { owner->onLeave.Raise(); });
    no.Require<Button>().onClick.Add(owner, [owner] { owner->OnExitGameNoClicked(); });
    if (popups.exitGamePopup) popups.exitGamePopup->Destroy();
    popups.exitGamePopup = copy;
}

} // namespace Platform::Games::SL_ROJA
