/*
 * Connects the spin, stop, auto-spin, speed and feature start buttons of both layouts to the slot
 * manager and keeps their look in step with it. The constructor adds the buttons that the layouts
 * lack, and `Attach` then takes the manager and connects the presses; it has to come before the
 * first `LateUpdate`, which uses the manager unchecked. Handlers pass requests on to the manager,
 * while `LateUpdate` works out afresh, from the round, the auto spin and `start`, which buttons
 * show and which can be pressed.
 */
#include "kit/slot_manager/SpinControls.h"

#include "kit/popups/Dialog.h"
#include "kit/slot_manager/SlotManager.h"
#include "kit/widgets/ButtonAnimator.h"
#include "kit/widgets/ButtonHoverScaler.h"
#include "kit/widgets/HoldHandler.h"

namespace Kit::Managed {

SpinControls::SpinControls(Slot::Hud controls, Slot::Panels& panels, GameAudio& audio, SpinControlOptions options)
    : hud(std::move(controls)), panels(panels), audio(audio), rapidStopCooldown(options.rapidStopCooldown),
      autoPlayPanel(options.autoPlayPanel) {
    // The landscape layout is required, the portrait one optional; landscape goes first, so its
    // buttons come first in each twin.
    BuildButtons(*hud.landscape, {-292, -54}, {0, 186}, 84);
    if (hud.portrait) BuildButtons(*hud.portrait, {410, 136}, {-410, 150}, 108);
    if (!autoPlayPanel)
        for (Node* layout : {hud.landscape.Get(), hud.portrait.Get()})
            if (layout) DropHoldHint(*layout);
    std::vector<Ref<Button>> hovered;
    for (const Twin<Button>& buttons : {hud.betPlusButton, hud.betMinusButton, hud.settingsOpenButton})
        for (const Ref<Button>& button : buttons) hovered.push_back(button);
    if (options.hoverOnly) {
        // On the stage, which is shown in either layout; its node is there once this is attached.
        hoverScaled = std::move(hovered);
        // Leaving here keeps the two effects apart: these buttons get either the shared hover
        // scaler or an animator each.
        return;
    }
    for (const Ref<Button>& button : hovered) button->GetNode().Add<ButtonAnimator>(options.buttonScaling);
}

// Needs a "SpinControls" node with "Spin" and "AutoStop" under it in the layout. Each call adds
// one button to both twins.
void SpinControls::BuildButtons(Node& layout, Vec2 autoSpinAt, Vec2 counterAt, float size) {
    Node& place = layout["SpinControls"];
    const Vec2 spinSize = place["Spin"].Size();
    WheelStartButton.Add(
        RoundButton(place, "Start",
                    {.size = spinSize, .text = "START", .style = ButtonStyle::Main(Rgb(0xf08c0c)), .fontSize = 48}));

    Button& toggle = autoSpinButton.Add(
        RoundButton(place, "AutoSpin", {.at = autoSpinAt, .size = Vec2(size), .icon = "refresh-cw"}));
    // The spinner starts at rest, but has to exist: `AnimateAutoSpinArrow` requires one on each
    // icon.
    toggle.icon->GetNode().Add<Spinner>().degreesPerSecond = 0;
    // The counter stands aside, so that the stop button stays within reach during auto spin.
    Node& counter = place["AutoStop"];
    counter.SetScale(0.6f);
    counter.SetPosition(counterAt);
}

void SpinControls::DropHoldHint(Node& layout) {
    Node& spin = layout["SpinControls"]["Spin"];
    if (Node* hint = spin.Find("Hint")) hint->SetActive(false);
    // Without the hint beside it, the icon gives up its vertical offset.
    spin.Require<Button>().icon->GetNode().SetY(0);
}

void SpinControls::Attach(SlotManager& manager) {
    slotManager = manager;
    // The exchange empties the list, so the scaler is added at most once.
    if (!hoverScaled.empty()) GetNode().Add<ButtonHoverScaler>(std::exchange(hoverScaled, {}));
    for (const Ref<Button>& button : hud.spinButton) {
        HoldHandler& handler = button->GetNode().Require<HoldHandler>();
        handler.onClick.Add(this, &SpinControls::OnSpinButtonPressed);
        handler.onHold.Add(this, &SpinControls::OnSpinButtonHeld);
        // Without a panel to open, a press of any length is a spin.
        if (!autoPlayPanel) handler.holdDuration = std::numeric_limits<float>::infinity();
    }
    hud.stopButton.OnClick(this, [this] { OnStopButtonPressed(); });
    autoSpinButton.OnClick(this, [this] { OnAutoSpinButtonPressed(); });
    hud.autoSpinStopButton.OnClick(this, [this] { OnAutoSpinButtonPressed(); });
    panels->onAutoPlayChosen.Add(&manager, [&manager](int rounds) { manager.autoSpins.AutoSpin(rounds); });
    WheelStartButton.OnClick(this, [this] {
        if (!startPressCue.empty()) audio->Play(startPressCue);
        onStart.Raise();
    });

    // Each button stands for the speed in force, and its press chooses the next: Normal, Turbo,
    // QuickSpin, then Normal again.
    for (const auto& [button, next] :
         {std::pair{hud.normalSpeedButton, SpinSpeed::Turbo}, std::pair{hud.turboSpeedButton, SpinSpeed::QuickSpin},
          std::pair{hud.quickSpeedButton, SpinSpeed::Normal}})
        button.OnClick(this, [this, next] {
            // With `turboToggles`, a press at Turbo goes back to Normal, so QuickSpin is not
            // reached from here.
            const SpinSpeed chosen = turboToggles && next == SpinSpeed::QuickSpin ? SpinSpeed::Normal : next;
            // The conditional makes a temporary string, which the const reference keeps alive
            // until the handler ends.
            const std::string& cue = chosen == SpinSpeed::Normal ? std::string("uiButton") : fasterSpeedCue;
            if (!cue.empty()) audio->Play(cue);
            slotManager->SetSpinSpeed(chosen);
        });
}

void SpinControls::OnSpinButtonPressed() {
    audio->Play(spinPressCue);
    // No check for a running round is needed: `StartSlots` ignores the call during one.
    slotManager->StartSlots();
}

void SpinControls::OnSpinButtonHeld() {
    if (slotManager->autoSpins.IsAutoSpin()) return;
    Click();
    panels->OpenAutoPlayPanel();
}

void SpinControls::OnStopButtonPressed() {
    if (Clock::RealTime() - lastRapidStopTime < rapidStopCooldown) return;
    // Only an accepted press restarts the cooldown. With 0.5 s, presses at 10.0, 10.3 and 10.6
    // count as the first and the third, since 10.6 is measured from 10.0.
    lastRapidStopTime = Clock::RealTime();
    Click();
    slotManager->RequestInstantStop();
    // In free spins a stop hurries the reels but leaves the auto spin running.
    if (!slotManager->isInFreeSpins) slotManager->autoSpins.StopAutoSpin();
}

void SpinControls::OnAutoSpinButtonPressed() {
    // Only a start is refused during a round; a running auto spin can be ended at any time.
    if (!slotManager->autoSpins.IsAutoSpin() && autoSpinOnlyBetweenRounds && slotManager->IsSpinning()) return;
    // Chosen before the toggle below, which changes what `IsAutoSpin` answers.
    const std::string& cue = slotManager->autoSpins.IsAutoSpin() ? autoSpinStopCue : autoSpinStartCue;
    if (!cue.empty()) audio->Play(cue);
    if (slotManager->autoSpins.IsAutoSpin()) slotManager->autoSpins.StopAutoSpin();
    else slotManager->autoSpins.AutoSpin(AutoSpins::endless);
}

void SpinControls::StandAutoSpinStopInPlace() {
    autoSpinStopInPlace = true;
    for (Node* layout : {hud.landscape.Get(), hud.portrait.Get()}) {
        if (!layout) continue;
        Node& place = (*layout)["SpinControls"];
        const Node& toggle = place["AutoSpin"];
        Node& stop = place["AutoStop"];
        stop.SetPosition(toggle.Position());
        // Replaces the 0.6 set in `BuildButtons` so that the widths match: a stop button 120 wide
        // over a toggle 84 wide is scaled by 0.7.
        stop.SetScale(toggle.Size().x / stop.Size().x);
    }
}

void SpinControls::ShowStartButton(bool interactable) {
    // Three states: empty shows no start button, false shows one that cannot be pressed, true one
    // that can. Tests of `!start` therefore ask whether it shows, not whether it works.
    start = interactable;
    // The manager is absent until `Attach`.
    if (slotManager) slotManager->OnRoundWaitsForStart();
}

void SpinControls::ShowFreeSpinBetweenSpinsPlaceholder() {
    // `IsTurboOn` also holds for QuickSpin, so the placeholder appears at Normal speed only.
    if (!slotManager->IsTurboOn()) ShowStartButton(false);
}

void SpinControls::AnimateAutoSpinArrow(bool animate) {
    for (const Ref<Button>& button : autoSpinButton)
        button->icon->GetNode().Require<Spinner>().degreesPerSecond = animate ? 120 : 0;
}

void SpinControls::LateUpdate() {
    const SlotManager& game = *slotManager;
    // The mark lasts for one round at most; while set, it suspends both standing modes below.
    if (!game.IsSpinning()) spinDuringFeature = false;
    const bool standsThroughRun = stopStandsThroughAutoSpin &&
                                  (game.autoSpins.IsAutoSpin() || game.autoSpins.IsAutoSpinEnding()) &&
                                  !spinDuringFeature;
    const bool standsThroughRound = stopStandsThroughManualSpin && game.IsSpinning() && !spinDuringFeature;
    // Without a standing mode, the stop button shows while reels are due, at Normal speed only.
    // `stopsOnlyManualSpins` swaps that condition: then it shows at any speed, but not in auto
    // spin.
    const bool showsStop =
        !start && (standsThroughRun || standsThroughRound ||
                   (game.AreReelsDue() && (stopsOnlyManualSpins ? !game.autoSpins.IsAutoSpin() : !game.IsTurboOn())));
    WheelStartButton.SetActive(start.has_value());
    WheelStartButton.SetInteractable(start.value_or(false));
    hud.stopButton.SetActive(showsStop);
    // Once the reels of a round in the run have landed, a press still ends the run.
    const bool reelsStopping = game.IsStopRequested() && game.AreReelsDue();
    hud.stopButton.SetInteractable(standsThroughRun && game.autoSpins.IsAutoSpin()
                                       ? !reelsStopping
                                       : !game.IsStopRequested() && !(standsThroughRound && game.isInFreeSpins));
    // Start, stop and spin exclude one another: exactly one of the three is active in each update.
    hud.spinButton.SetActive(!start && !showsStop);
    hud.spinButton.SetInteractable(game.IsIdle() && !isSpinHeld);
    // A feature that waits for the player's start holds the bet as it was staked, also once its round has ended.
    for (const Twin<Button>* bet : {&hud.betPlusButton, &hud.betMinusButton})
        bet->SetInteractable(game.IsIdle() && !start);

    // Auto play switched on while a feature waits, or during a round, would only begin once that has ended.
    const bool autoSpinHeldBack = !game.autoSpins.IsAutoSpin() && ((start && !autoSpinWhileFeatureWaits) ||
                                                                   (autoSpinOnlyBetweenRounds && game.IsSpinning()));
    // Once a run is ending, the toggle stays locked until it has ended, so a new run cannot begin
    // on top of it.
    autoSpinButton.SetInteractable(!game.autoSpins.IsAutoSpinEnding() && !autoSpinHeldBack &&
                                   !(isSpinHeld && game.IsIdle()));
    AnimateAutoSpinArrow(game.autoSpins.IsAutoSpin());
    // In the auto-spin button's place, the stop button stays until the run has ended.
    const bool stopShows = game.autoSpins.IsAutoSpin() || (autoSpinStopInPlace && game.autoSpins.IsAutoSpinEnding());
    if (autoSpinStopInPlace) autoSpinButton.SetActive(!stopShows);
    hud.autoSpinStopButton.SetActive(stopShows);
    hud.autoSpinStopButton.SetInteractable(!isAutoSpinStopHeld && !game.autoSpins.IsAutoSpinEnding());
    const int remaining = game.autoSpins.AutoSpinRoundsRemaining();
    // A negative count means a run without an end.
    hud.autoSpinRemainingText.SetText(remaining < 0 ? "∞" : std::to_string(remaining));

    hud.normalSpeedButton.SetActive(game.Speed() == SpinSpeed::Normal);
    hud.turboSpeedButton.SetActive(game.Speed() == SpinSpeed::Turbo);
    hud.quickSpeedButton.SetActive(game.Speed() == SpinSpeed::QuickSpin);
}

} // namespace Kit::Managed
