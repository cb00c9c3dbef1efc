/*
 * Turns the two sliders of the bet window into a stake and into the number of reels on show. The
 * slider values are places in `availableBets` and `availableDenoms`; `OnBetChange` and
 * `OnDenomChange` store them in the slot controller as `SlotNumber` and `DenomCounter`. Each
 * handler multiplies its own new value by the other's stored place, so the stake is right
 * whichever moved last. The lists have to be in place before either handler runs.
 */
#include "kit/row_slot/BetWindow.h"

#include "kit/row_slot/SlotController.h"

namespace Kit::Row {
namespace {

/// One step up or down, inside the slider's limits; the slider's change does the rest.
void StepSlider(Slider& slider, bool isIncrement) {
    if (isIncrement && slider.Value() < slider.Max()) slider.SetValue(slider.Value() + 1);
    else if (!isIncrement && slider.Value() > slider.Min()) slider.SetValue(slider.Value() - 1);
}

} // namespace

// Starts on the last level and the first denomination: levels 1, 2, 3 with denominations 5, 10
// give a stake of 3 * 5 = 15. The sliders are set without notice and the handlers called by hand,
// once both lists are in place. An empty list gives a slider from 0 to 0, and its handler returns
// at once.
void BetWindow::SetupBetWindow(std::vector<int> denoms, std::vector<int> betLevel) {
    const Cabinet& cabinet = ui.cabinet;
    ui.availableBets = std::move(betLevel);
    const float lastBet = float(std::max<int>(0, int(ui.availableBets.size()) - 1));
    cabinet.Bet_Slider->SetRange(0, lastBet, true);
    cabinet.Bet_Slider->SetValueWithoutNotify(lastBet);
    ui.availableDenoms = std::move(denoms);
    cabinet.Denom_Slider->SetRange(0, float(std::max<int>(0, int(ui.availableDenoms.size()) - 1)), true);
    cabinet.Denom_Slider->SetValueWithoutNotify(0);
    OnBetChange(lastBet);
    OnDenomChange(0);
}

void BetWindow::ReplaceBetLists(std::vector<int> denoms, std::vector<int> betLevel) {
    if (denoms.empty() || betLevel.empty()) return;
    SlotController& slots = *ui.slotManager;
    std::vector<int>& availableBets = ui.availableBets;
    std::vector<int>& availableDenoms = ui.availableDenoms;
    if (availableDenoms.empty() || availableBets.empty()) return SetupBetWindow(std::move(denoms), std::move(betLevel));
    // The level is a place, which decides the reels in play; the denomination is a stake.
    const int level = std::min(slots.SlotNumber, int(betLevel.size()) - 1);
    // Has to be read before the old list is replaced below, since the stored counter is a place in
    // that list.
    const int denom =
        KeptPlace(denoms, availableDenoms[std::size_t(std::min(slots.DenomCounter, int(availableDenoms.size()) - 1))]);
    availableBets = std::move(betLevel);
    availableDenoms = std::move(denoms);
    const Cabinet& cabinet = ui.cabinet;
    cabinet.Bet_Slider->SetRange(0, float(availableBets.size() - 1), true);
    cabinet.Bet_Slider->SetValueWithoutNotify(float(level));
    cabinet.Denom_Slider->SetRange(0, float(availableDenoms.size() - 1), true);
    cabinet.Denom_Slider->SetValueWithoutNotify(float(denom));
    // Stored before `OnBetChange`, which already multiplies by the denomination at this place.
    slots.DenomCounter = denom;
    OnBetChange(float(level));
    OnDenomChange(float(denom));
}

// Level 0 plays one reel, level 1 two and any higher level all of them. Reels 1 and 2 are indexed
// directly, so the machine needs at least three.
void BetWindow::OnBetChange(float value) {
    const int index = int(std::nearbyint(value));
    if (index < 0 || index >= int(ui.availableBets.size())) return;
    SlotController& slots = *ui.slotManager;
    // The red reels can be fewer than the ordinary ones, or none.
    const auto show = [&slots](int reel, bool shown) {
        slots.reels[reel].window->SetActive(shown);
        if (reel < int(slots.RedReels.size())) slots.RedReels[reel].window->SetActive(shown);
    };
    const auto& veils = ui.Slots_image;
    // Showing every reel first brings back those that a lower level had hidden.
    for (int reel = 0; reel < int(slots.reels.size()); reel++) show(reel, true);
    if (index == 0) {
        for (int reel = 1; reel < 3; reel++) {
            show(reel, false);
            veils[reel]->SetColor(ui.Disabled_Color);
        }
    } else if (index == 1) {
        show(2, false);
        veils[1]->SetColor(Color::White);
        veils[2]->SetColor(ui.Disabled_Color);
    } else {
        veils[1]->SetColor(Color::White);
        veils[2]->SetColor(Color::White);
    }
    slots.SlotNumber = index;
    ui.currentBet = ui.availableBets[index];
    // A counter beyond the list counts as a denomination of 0, which makes the stake 0.
    const int denom = slots.DenomCounter < int(ui.availableDenoms.size()) ? ui.availableDenoms[slots.DenomCounter] : 0;
    slots.CurrentBet = denom * ui.currentBet;
    ui.cabinet.Bet_Text->SetText(std::to_string(ui.currentBet));
    ui.hud.totalBet_text->SetText(std::to_string(denom * ui.currentBet));
}

void BetWindow::OnDenomChange(float value) {
    const int index = int(std::nearbyint(value));
    if (index < 0 || index >= int(ui.availableDenoms.size())) return;
    SlotController& slots = *ui.slotManager;
    ui.cabinet.Denom_Text->SetText(std::to_string(ui.availableDenoms[index]));
    slots.DenomCounter = index;
    const int level = slots.SlotNumber < int(ui.availableBets.size()) ? ui.availableBets[slots.SlotNumber] : 0;
    slots.CurrentBet = ui.availableDenoms[index] * level;
    ui.hud.totalBet_text->SetText(fmt::format("{}", slots.CurrentBet));
}

void BetWindow::OnBetButton(bool isIncrement) { StepSlider(*ui.cabinet.Bet_Slider, isIncrement); }

void BetWindow::OnDenomButton(bool isIncrement) { StepSlider(*ui.cabinet.Denom_Slider, isIncrement); }

} // namespace Kit::Row
