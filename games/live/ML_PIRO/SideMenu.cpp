/*
 * Builds a hidden panel of round items and slides them out of a button and back. The button
 * toggles by isMenueExpanded, while the backdrop and RetractMenuGP just close; both ways end in
 * Fan. The state changes when the motion has ended, and until then neither the button nor the
 * items take taps.
 */
#include "SideMenu.h"

namespace Platform::Games::ML_PIRO {

SideMenu::SideMenu(Node& node, Node& fan) {
    sidepanelGP = fan.AddChild("SidePanel");
    Backdrop(*sidepanelGP, "CloseMenu").Add<PointerEvents>().onClick.Add(this, [this] { RetractMenuGP(); });
    items = sidepanelGP->AddChild("Items");
    sidepanelGP->SetActive(false);
    MenueButtonGP = RoundButton(node, "Menu", {.size = {92, 92}, .icon = "menu"});
    MenueButtonGP->onClick.Add(this, [this] { Fan(!isMenueExpanded); });
}

Button& SideMenu::AddItem(const std::string& name, const std::string& icon) {
    Button& item = RoundButton(*items, name, {.size = {96, 96}, .icon = icon, .color = Rgb(0x6d3bc4)});
    // On a plate of its own, so that it reads over whatever the menu opens above.
    Node& plate = Panel(item.GetNode(), "CaptionPlate", {.at = {150, 0}, .size = {190, 62}, .style = Plate(31)});
    plate.SetAsFirstSibling();
    Text(plate, "Caption", {.size = {160, 50}, .text = name, .font = Font::Bold, .align = Align::Left});
    item.GetNode().Add<CanvasGroup>(0.f);
    return item;
}

void SideMenu::RetractMenuGP() { Fan(false); }

void SideMenu::Fan(bool open) {
    constexpr float spacing = 100, duration = 0.5f, delayStep = 0.05f;
    MenueButtonGP->SetInteractable(false);
    sidepanelGP->SetActive(true);
    // Items that slide past each other would take taps that are meant for another.
    items->GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    // RetractMenuGP is not held back by the disabled button, so a fan can start while another
    // runs. The old one is killed, or both would move the same items.
    moving.Kill();
    moving = Tweens::Sequence(this);
    for (int index = 0; index < items->ChildCount(); ++index) {
        Node& item = items->Child(index);
        // The first item opens to -150 and the second to -300, each starting 0.05 s after the one
        // before.
        const float y = open ? -1.5f * spacing * float(index + 1) : 0, delay = delayStep * float(index);
        moving.Insert(delay, Tweens::MoveY(item, y, duration).SetEase(open ? Ease::OutBack : Ease::InBack));
        moving.Insert(delay, Tweens::Fade(item, open ? 1 : 0, duration));
    }
    moving.OnComplete([this, open] {
        isMenueExpanded = open;
        items->Require<CanvasGroup>().blocksRaycasts = open;
        sidepanelGP->SetActive(open);
        MenueButtonGP->SetInteractable(true);
    });
}

} // namespace Platform::Games::ML_PIRO
