// Auto spin: its run of spins, its buttons and its popup.

#include "kit/slot_controller/AutoSpins.h"

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

// Ignored unless the game is idle and linked. A negative count sets no limit: the run then goes on
// until `isAutoSpin` is cleared or the link is lost.
void AutoSpins::Start(int count) {
    if (!manager.IsIdle() || manager.session->IsLost()) return;
    untilFeature = count < 0;
    // Raised before the routine starts, because the loop in `Run` tests it first and would end
    // without a spin.
    manager.state->isAutoSpin = true;
    ShowActive(true);
    routine = manager.StartRoutine(Run(count));
}

Routine AutoSpins::Run(int remaining) {
    GameManager& round = manager;
    // A game that took auto spin up again after a run of its own finds it ended once the link is lost.
    while (round.state->isAutoSpin && !round.session->IsLost()) {
        ShowSpinsLeft(remaining);
        co_await round.SpinRoutine();
        // A limited run counts down after each spin: 3 goes to 2, 1 and 0, and ends after the
        // third spin without another delay. An unlimited one leaves `remaining` as it is.
        if (!untilFeature && --remaining <= 0) break;
        // Clearing the flag cuts the pause short, and the loop's own test then ends the run.
        co_await WaitUntil([&round] { return !round.state->isAutoSpin; }, Delay());
    }
    End();
    if (!round.ui->IsLowBalPopupOpen() && !round.session->IsLost()) round.ToggleButtonGrp(true);
}

void AutoSpins::End() {
    manager.state->isAutoSpin = false;
    ShowActive(false);
}

// Only asks for the end: the spin under way finishes first, and `Run` then calls `End`, which
// swaps the buttons back. Until then the stop button stays visible but off.
void AutoSpins::Stop() {
    manager.state->isAutoSpin = false;
    manager.hud.AutoSpinStop_Button->SetInteractable(false);
}

void AutoSpins::ShowActive(bool active) {
    const Hud& hud = manager.hud;
    // The bar may lack this button, but it must have the stop button, which is used unchecked.
    if (hud.AutoSpin_Button) hud.AutoSpin_Button->GetNode().SetActive(!active);
    hud.AutoSpinStop_Button->GetNode().SetActive(active);
    hud.AutoSpinStop_Button->SetInteractable(active);
}

const Hud& AutoSpins::Bar() const { return manager.hud; }

float AutoSpins::Delay() const { return manager.options.autoSpinDelay; }

// The popup's `openers` have to be filled in before this call, which binds those it finds.
void AutoSpins::BindPopup(AutoSpinPopup& bound) {
    popup = bound;
    const auto open = [this] {
        ShowChoice();
        manager.ui->OpenPopup(popup->GetNode());
    };
    if (manager.hud.AutoSpin_Button) manager.SetButton(*manager.hud.AutoSpin_Button, open);
    for (const Ref<Button>& opener : bound.openers) manager.SetButton(*opener, open);
    manager.SetButton(*bound.AutoSpinPopUpClose, [this] { manager.ui->ClosePopup(popup->GetNode()); });
    manager.SetButton(*bound.autoSpinUp, [this] { StepCount(true); });
    manager.SetButton(*bound.autoSpinDown, [this] { StepCount(false); });
    // 0 stands for the popup's own count, which is read at the press, after any steps.
    manager.SetButton(*bound.AutoSpin_Button, [this] { StartFromPopup(0); }, bound.options.startSound);
    for (int index = 0; index < std::ssize(bound.AutoSpinOptions_Button); ++index) {
        // Buttons and `autoOptions` share one order, so the index pairs them. The lambdas copy the
        // number, as this local is gone by the time of a press.
        const int count = bound.options.autoOptions[index];
        if (bound.options.presetPress == PresetPress::Starts)
            manager.SetButton(
                *bound.AutoSpinOptions_Button[index], [this, count] { StartFromPopup(count); },
                bound.options.startSound);
        else
            manager.SetButton(*bound.AutoSpinOptions_Button[index], [this, count] {
                popup->Choose(count);
                ShowChoice();
            });
    }
    ShowChoice();
}

void AutoSpins::ShowChoice() const {
    if (!popup) return;
    popup->ShowCount();
    // Without bets there is no total to multiply, so the cost keeps its text until a later call.
    if (!manager.init.gameData.bets.empty()) popup->UpdateAutoSpinCost(manager.bets->Total() * popup->autoSpinCounter);
}

// Presets, steps and CLOSE are not touched; a preset pressed meanwhile still meets the idle check
// in `Start`.
void AutoSpins::EnablePopup(bool on) const {
    if (!popup) return;
    popup->AutoSpin_Button->SetInteractable(on);
    for (const Ref<Button>& opener : popup->openers) opener->SetInteractable(on);
}

void AutoSpins::StepCount(bool increase) {
    popup->autoSpinCounter = StepAutoSpinCount(popup->autoSpinCounter, increase, popup->options.maxAutoSpinValue);
    ShowChoice();
}

// A count below 1 starts nothing, and the popup stays; otherwise it closes, and auto spin starts if the game is idle.
void AutoSpins::StartFromPopup(int count) {
    if (count < 1) count = popup->autoSpinCounter;
    // This also keeps a negative count from reaching `Start`, where it would mean a run without
    // limit.
    if (count < 1) return;
    manager.ui->ClosePopup(popup->GetNode());
    Start(count);
}

} // namespace Kit::Controller
