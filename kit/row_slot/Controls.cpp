/*
 * Carries out the bar's spin, turbo and auto-spin actions by switching buttons and panels through
 * `ui`, and leaves the play itself to `ui.slotManager`. `OnATSlide` turns the slider's value into
 * `ui.SpinCount`, which `StartAutoSpin` hands over as the length of the run. A run is ended in two
 * steps: `StoppingAutoSpin` requests the stop and disables both auto-spin buttons, and
 * `StopAutoSpin` puts them back to rest.
 */
#include "kit/row_slot/Controls.h"

#include "kit/row_slot/SlotController.h"

namespace Kit::Row {

// The panel handlers toggle, so each is called only while its flag is set; an unguarded call would
// open a closed panel.
void Controls::StartSpinning() {
    if (ui.isAtOpen) ui.panels.OnATClick();
    if (ui.isBetOpen) ui.panels.OnBetClick();
    if (ui.isMenuOpen) ui.panels.OnMenuClick();
    ToggleButtonGrp(false);
    ui.hud.AutoSpin_Button->SetInteractable(false);
    ui.slotManager->StartSpin();
}

void Controls::ShowTurbo() {
    const bool on = ui.slotManager && ui.slotManager->IsTurboOn;
    ui.hud.ShowTurbo(on);
    // The animation is made once, on the first call that finds a lit button with an icon; until
    // then a call ends after the bar's own change.
    if (!turboAnimation) {
        const Ref<Button> lit = ui.hud.options.buttonsNameTheirAction ? ui.hud.TurboOFF_Button : ui.hud.TurboON_Button;
        if (!lit || !lit->icon) return;
        turboAnimation = ImageAnimation::On(*lit->icon, Frames::Named("turbo"));
    }
    if (on) turboAnimation->StartAnimation();
    else turboAnimation->StopAnimation();
}

void Controls::TurboToggle() {
    ui.Click();
    ui.slotManager->IsTurboOn = !ui.slotManager->IsTurboOn;
    ShowTurbo();
}

void Controls::ToggleButtonGrp(bool isActive) {
    const Hud& hud = ui.hud;
    // The controls behind the disconnection popup stay off: nothing more can be played there.
    isActive = isActive && !ui.session->IsLost();
    for (const Ref<Button>& button :
         {hud.SlotStart_Button, ui.cabinet.BetMaxbet, hud.TotalBetMinus_Button, hud.TotalBetPlus_Button,
          ui.cabinet.Settings_Button, ui.cabinet.BetSettings_Button})
        button->SetInteractable(isActive);
    hud.AutoSpin_Button->SetInteractable(isActive && !(ui.slotManager && ui.slotManager->IsAutoSpin));
}

void Controls::ChangeAutoView(int spins) {
    ui.SpinCount = spins;
    ui.hud.AutoSpinStop_Button->SetInteractable(true);
    ui.cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(true);
    ui.cabinet.AutoCounter_Text->SetText(std::to_string(spins));
}

void Controls::OpenSettingsPopup() {
    ui.panels.OnMenuClick();
    ui.TogglePopup(*ui.cabinet.AutoSpinPopup, true);
}

void Controls::CloseSettingsPopup() { ui.TogglePopup(*ui.cabinet.AutoSpinPopup, false); }

void Controls::ToggleAutoSpin(bool isIncrement) {
    Slider& slider = *ui.cabinet.AutoSpin_Slider;
    slider.SetValue(slider.Value() + (isIncrement ? 1.0f : -1.0f));
}

// At zero no run is chosen, so the stop button goes dead and the counter is hidden. The count
// drops a fraction: 7.6 gives 7.
void Controls::OnATSlide(float value) {
    const Cabinet& cabinet = ui.cabinet;
    cabinet.AutoSpinSetup_Text->SetText(fmt::format("{}", value));
    ui.SpinCount = int(value);
    const bool chosen = value > 0;
    ui.hud.AutoSpinStop_Button->SetInteractable(chosen);
    cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(chosen);
    cabinet.AutoCounter_Text->SetText(std::to_string(ui.SpinCount));
}

void Controls::StartAutoSpin() {
    const Hud& hud = ui.hud;
    hud.AutoSpin_Button->GetNode().SetActive(false);
    hud.AutoSpinStop_Button->GetNode().SetActive(true);
    ToggleButtonGrp(false);
    // `StoppingAutoSpin` leaves this button off and `ToggleButtonGrp` does not touch it, so a new
    // run has to enable it here.
    hud.AutoSpinStop_Button->SetInteractable(true);
    ui.slotManager->AutoSpin(ui.SpinCount);
}

void Controls::updateAutoCount(int spins) { ui.cabinet.AutoCounter_Text->SetText(std::to_string(spins)); }

void Controls::StoppingAutoSpin() {
    if (!ui.slotManager->IsAutoSpin) return;
    const Hud& hud = ui.hud;
    hud.AutoSpinStop_Button->SetInteractable(false);
    hud.AutoSpin_Button->SetInteractable(false);
    hud.AutoSpin_Button->GetNode().SetActive(true);
    ui.slotManager->StopAutoSpin();
}

void Controls::StopAutoSpin() {
    const Hud& hud = ui.hud;
    ui.cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(false);
    hud.AutoSpin_Button->GetNode().SetActive(true);
    // A lost session keeps the button dead even though it is shown again.
    hud.AutoSpin_Button->SetInteractable(!ui.session->IsLost());
    hud.AutoSpinStop_Button->GetNode().SetActive(false);
}

} // namespace Kit::Row
