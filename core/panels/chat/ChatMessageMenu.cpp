/*
 * Runs the open button and the copy and delete panel of one chat bubble. `BecomeActive` closes the
 * menu that held the shared `activeMenuItem`, takes its place and starts listening for presses;
 * `OpenMenuPanel` then swaps the button for the panel. Each way out goes through `CloseAllMenus`,
 * which gives up the place and the listener.
 */
#include "core/panels/chat/ChatMessageMenu.h"

#include "core/ui/look/Ui.h"

namespace Platform::Core {

void ChatMessageMenu::Build(Node& messageBubble, const Anchor& side) {
    bubble = messageBubble;
    menuOpenButton = Ui::IconButton(GetNode(), "OpenMenu", {.anchor = side, .size = {60, 60}, .icon = "ellipsis"});
    Node& panel = Row(GetNode(), "Menu", {.anchor = side, .spacing = 20});
    menuPanel = panel.Add<CanvasGroup>();
    // Delete asks no question, so it must not open under the pointer, where a double click would hit it.
    deleteButton = Ui::DangerButton(panel, "Delete", {.size = {200, 62}, .text = "Delete", .icon = "trash-2"});
    copyButton = Ui::SecondaryButton(panel, "Copy", {.size = {180, 62}, .text = "Copy", .icon = "copy"});
    CloseAllMenus(false);
}

void ChatMessageMenu::Awake() {
    menuOpenButton->onClick.Add(this, &ChatMessageMenu::OpenMenuPanel);
    // The menu is put away before the event is raised, so handlers find its state already cleared.
    copyButton->onClick.Add(this, [this] {
        CloseAllMenus(true);
        onCopy.Raise();
    });
    deleteButton->onClick.Add(this, [this] {
        CloseAllMenus(true);
        onDelete.Raise();
    });
}

void ChatMessageMenu::SetActions(bool copy, bool remove) {
    hasActions = copy || remove;
    copyButton->GetNode().SetActive(copy);
    deleteButton->GetNode().SetActive(remove);
}

void ChatMessageMenu::BecomeActive() {
    // The button and then the panel both come through here; returning early keeps the press
    // listener from being added twice.
    if (activeMenuItem.Get() == this) return;
    if (activeMenuItem) activeMenuItem->CloseAllMenus(true);
    activeMenuItem = this;
    Input::OnPointerDown().Add(this, &ChatMessageMenu::OnAnyPress);
}

void ChatMessageMenu::ShowOpenButton() {
    if (isMenuOpen || !hasActions) return;
    BecomeActive();
    menuOpenButton->GetNode().SetActive(true);
}

void ChatMessageMenu::HideOpenButton() {
    // Once the panel is open, the pointer may leave the message without closing it.
    if (!isMenuOpen && activeMenuItem.Get() == this) CloseAllMenus(true);
}

void ChatMessageMenu::OpenMenuPanel() {
    BecomeActive();
    isMenuOpen = true;
    menuOpenButton->GetNode().SetActive(false);
    // A fade-out may still be running and would work against the new fade-in.
    Tweens::Kill(menuPanel);
    menuPanel->GetNode().SetActive(true);
    menuPanel->alpha = 0;
    menuPanel->interactable = menuPanel->blocksRaycasts = true;
    Tweens::Fade(*menuPanel, 1, actionFadeDuration).SetRealTime();
}

void ChatMessageMenu::CloseAllMenus(bool animated) {
    isMenuOpen = false;
    if (activeMenuItem.Get() == this) activeMenuItem = nullptr;
    Input::OnPointerDown().RemoveAll(this);
    // The parts are gone first when the message is destroyed.
    if (!menuPanel || !menuOpenButton) return;
    menuOpenButton->GetNode().SetActive(false);
    Tweens::Kill(menuPanel);
    // Input is cut at once, so a panel that is still fading out takes no more clicks.
    menuPanel->interactable = menuPanel->blocksRaycasts = false;
    const auto hide = [panel = menuPanel] { panel->GetNode().SetActive(false); };
    if (!animated || !menuPanel->GetNode().IsActive()) return hide();
    Tweens::Fade(*menuPanel, 0, actionFadeDuration).SetRealTime().OnComplete(hide);
}

void ChatMessageMenu::OnAnyPress(const PointerEvent& press) {
    const auto isOn = [&](const Node& node) { return node.LocalRect().Contains(node.ToLocal(press.position)); };
    // With the panel open, even a press on the bubble closes it. Before that, the button and the
    // bubble both count as inside, so pressing the button does not hide it before its click.
    const bool isInside = isMenuOpen ? isOn(menuPanel->GetNode()) : isOn(menuOpenButton->GetNode()) || isOn(*bubble);
    if (!isInside) CloseAllMenus(true);
}

} // namespace Platform::Core
