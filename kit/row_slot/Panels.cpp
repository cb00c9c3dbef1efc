/*
 * Opens and closes the auto-spin, bet and menu panels, of which one at a time stands open, and
 * turns the pages of the rules. The handlers toggle on the flags in `ui`, and one that opens its
 * panel first closes the others through their own handlers. The three share `RayCast_Object`,
 * which is active while a panel is open and whose click handler closes whichever that is.
 */
#include "kit/row_slot/Panels.h"

#include "kit/row_slot/SlotController.h"

namespace Kit::Row {

void Panels::SlidePanel(Node& panel, bool isX, float to, std::function<void()> done) {
    // A slide still under way is stopped first, so that a quick second press does not leave two
    // tweens pulling at one panel.
    Tweens::Kill(panel);
    Tween slide = isX ? Tweens::MoveX(panel, to, 0.5f) : Tweens::MoveY(panel, to, 0.5f);
    slide.SetEase(Ease::OutQuad).OnComplete(std::move(done));
}

void Panels::OnATClick() {
    const Cabinet& cabinet = ui.cabinet;
    ui.hud.AutoSpin_Button->SetInteractable(false);
    // `IsSpinning` is read when the slide ends, not at the click, so a spin started while the
    // panel closes keeps the button off.
    const auto settle = [&ui = ui] { ui.hud.AutoSpin_Button->SetInteractable(!ui.slotManager->IsSpinning); };
    if (ui.isAtOpen) {
        cabinet.RayCast_Object->SetActive(false);
        Tweens::Tilt(*cabinet.AT_ImageTransform, {0, 0}, 0.5f);
        SlidePanel(*cabinet.AT_Transform, true, 940, [&cabinet, settle] {
            cabinet.AT_Object->SetActive(false);
            settle();
        });
        ui.isAtOpen = false;
        return;
    }
    // The arrow turns about its upright axis, so that it points the other way.
    Tweens::Tilt(*cabinet.AT_ImageTransform, {0, 180}, 0.5f);
    cabinet.AT_Object->SetActive(true);
    if (ui.isBetOpen) OnBetClick();
    if (ui.isMenuOpen) OnMenuClick();
    // This has to follow the two calls above: a panel that closes there switches the same object
    // off.
    cabinet.RayCast_Object->SetActive(true);
    SlidePanel(*cabinet.AT_Transform, true, 0, settle);
    ui.isAtOpen = true;
}

void Panels::OnBetClick() {
    const Cabinet& cabinet = ui.cabinet;
    if (ui.isBetOpen) {
        cabinet.RayCast_Object->SetActive(false);
        cabinet.BetPanel_Object->SetActive(false);
        ui.isBetOpen = false;
        return;
    }
    cabinet.BetPanel_Object->SetActive(true);
    if (ui.isAtOpen) OnATClick();
    if (ui.isMenuOpen) OnMenuClick();
    ui.isBetOpen = true;
    cabinet.RayCast_Object->SetActive(true);
}

void Panels::OnMenuClick() {
    const Cabinet& cabinet = ui.cabinet;
    if (ui.isMenuOpen) {
        cabinet.RayCast_Object->SetActive(false);
        // The column is hidden only once it has slid down, but the flag falls at once, so a press
        // during the slide already opens it again.
        SlidePanel(*cabinet.MenuButtons_Rect, false, -445, [&cabinet] { cabinet.MenuButton_Object->SetActive(false); });
        ui.isMenuOpen = false;
        return;
    }
    // The column rises from its button, wherever the window's shape has put the bar.
    Node& column = *cabinet.MenuButton_Object;
    column.SetX(column.Parent()->ToLocal(cabinet.Menu_Button->GetNode().WorldPosition()).x);
    column.SetActive(true);
    if (ui.isBetOpen) OnBetClick();
    if (ui.isAtOpen) OnATClick();
    cabinet.RayCast_Object->SetActive(true);
    SlidePanel(*cabinet.MenuButtons_Rect, false, -36, {});
    ui.isMenuOpen = true;
}

void Panels::OnRayCastClick() {
    if (ui.isAtOpen) OnATClick();
    if (ui.isBetOpen) OnBetClick();
    if (ui.isMenuOpen) OnMenuClick();
}

void Panels::CloseAllPopups() {
    if (ui.cabinet.RulesPopup->IsActiveSelf()) CloseRulesPopup();
    if (ui.isAtOpen) OnATClick();
    if (ui.isMenuOpen) OnMenuClick();
}

void Panels::OpenRulesPopup() {
    if (ui.options.popupsCloseMenu && ui.isMenuOpen) OnMenuClick();
    ui.TogglePopup(*ui.cabinet.RulesPopup, true);
}

void Panels::CloseRulesPopup() { ui.TogglePopup(*ui.cabinet.RulesPopup, false); }

void Panels::NextPopup() {
    ui.Click();
    // Past the last page the count wraps: with five pages, 4 leads to (4 + 1) % 5 = 0. There must
    // be at least one page, since the remainder by zero is undefined.
    ui.currentIndex = (ui.currentIndex + 1) % int(ui.cabinet.Popups.size());
    ShowPopup(ui.currentIndex);
}

void Panels::PreviousPopup() {
    ui.Click();
    const int pages = int(ui.cabinet.Popups.size());
    // Adding `pages` keeps the remainder from going negative: from page 0 of five, (0 - 1 + 5) % 5
    // = 4, where -1 % 5 would stay -1.
    ui.currentIndex = (ui.currentIndex - 1 + pages) % pages;
    ShowPopup(ui.currentIndex);
}

// `Nav` is indexed by the page number too, so it needs at least as many entries as `Popups`.
void Panels::ShowPopup(int index) {
    const Cabinet& cabinet = ui.cabinet;
    for (int page = 0; page < int(cabinet.Popups.size()); page++) {
        cabinet.Popups[page]->SetActive(page == index);
        cabinet.Nav[page]->SetActive(page == index);
    }
}

} // namespace Kit::Row
