#include "kit/line_slot/Menu.h"

namespace Kit::LineSlot {

Menu& Menu::Build(Node& parent, const Place& place, Vec2 step) {
    Node& node = parent.AddChild("Menu", place);
    return node.Add<Menu>(node, step);
}

Menu::Menu(Node& node, Vec2 step)
    : step(step), items(Group(node, "Items")),
      Menu_Button(RoundButton(node, "MenuOpen", {.size = node.Size(), .icon = "menu"})),
      Exit_Button(RoundButton(node, "MenuClose", {.size = node.Size(), .icon = "x"})) {
    Menu_Button->onClick.Add(this, &Menu::OpenMenu);
    Exit_Button->onClick.Add(this, &Menu::CloseMenu);
    Show(false);
}

Button& Menu::AddItem(std::string name, std::string icon) {
    // In the look of the menu button that they come out of.
    return RoundButton(*items, std::move(name), {.size = items->Size(), .icon = std::move(icon)});
}

void Menu::KeepOpener(Vec2 closeAt) {
    keepsOpener = true;
    Exit_Button->GetNode().SetPosition(closeAt);
    Show(items->IsActiveSelf());
}

void Menu::OpenMenu() {
    isOpen = true;
    onToggled.Raise();
    closing.Cancel();
    if (strip != Vec2{} && !items->IsActiveSelf()) Slide(0, true);
    Show(true);
    Slide(1);
}

// A closed menu stays as it is, without a click, whichever button asks: the ones that put an open menu away and a
// second tap of the close button while the items slide back alike.
void Menu::CloseMenu() {
    if (!isOpen) return;
    isOpen = false;
    onToggled.Raise();
    Slide(0);
    closing.Cancel();
    closing = After(this, SlideSeconds(items->ChildCount() - 1), [this] { Show(false); }, TimeBase::Real);
}

// An open menu comes over the buttons that the game laid out after it, which its items may slide over, and goes back
// to its place among them as it closes.
void Menu::Show(bool open) {
    if (open && !restingIndex) {
        restingIndex = GetNode().SiblingIndex();
        GetNode().SetAsLastSibling();
    } else if (!open && restingIndex) {
        GetNode().SetSiblingIndex(*restingIndex);
        restingIndex.reset();
    }
    items->SetActive(open);
    Exit_Button->GetNode().SetActive(open);
    Menu_Button->GetNode().SetActive(!open || keepsOpener);
}

void Menu::Slide(float reach, bool atOnce) {
    for (int index = 0; index < items->ChildCount(); ++index) {
        Node& item = items->Child(index);
        const Vec2 to =
            strip != Vec2{} ? step * float(index + 1) - strip * (1 - reach) : step * reach * float(index + 1);
        if (atOnce) {
            Tweens::Kill(&item);
            item.SetPosition(to);
            continue;
        }
        const Tween slide = Tweens::Move(item, to, SlideSeconds(index));
        if (slideEase) slide.SetEase(*slideEase);
    }
}

float Menu::SlideSeconds(int index) const {
    return staggers ? slideSeconds * float(std::max(index, 0) + 1) : slideSeconds;
}

} // namespace Kit::LineSlot
