// The spin, stop, autoplay stop and speed buttons of a classic slot.

#include "kit/classic_slot/SpinControls.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"
#include "kit/widgets/HoldHandler.h"

namespace Kit::Classic {
namespace {

/// The speeds' icons and colours, in the order of `SpinSpeed`; the normal speed's is the theme's, or on a single
/// button a translucent white.
constexpr std::array<std::pair<const char*, std::optional<Color>>, 3> speedLooks{
    {{"zap", {}}, {"zap-filled", Rgb(0xe8930c)}, {"rocket", Rgb(0xd83a2c)}}};

} // namespace

Button& SpinControls::MainButton(Node& spin, std::string name, std::string icon, Color color, float size) {
    Button& button =
        RoundButton(spin, std::move(name), {.size = Vec2(size), .icon = icon, .style = ButtonStyle::Main(color)});
    // Unusable, it stays whole and only dims, so that it does not read as an empty ring.
    button.feedback.disabled = Color{0.6f, 0.6f, 0.6f, 1};
    return button;
}

// The number and its "STOP" hint share one parent node, so a single switch shows or hides both.
// With one spin button that node hangs on the spinner; otherwise it hangs on the autoplay stop
// button and appears with it.
void SpinControls::AddAutoPlayCount(Node& button) {
    TextStyle gold = ThemeOf(button).title;
    gold.size = 80;
    Node& count = ui.autoSpinRemainingObject.Add(button.AddChild("Count"));
    ui.autoSpinRemainingText.Add(Text(count, "Remaining", {.at = {0, 18}, .size = {150, 96}, .style = gold}));
    Text(count, "Hint", {.at = {0, -52}, .size = {120, 36}, .text = "STOP", .fontSize = 28, .font = Font::Bold});
}

void SpinControls::BuildSpinControls(Node& spin, Button& spinner, float size) {
    // The single button changes its look and meaning by mode, so no stop buttons are built and the
    // count goes on the spinner itself.
    if (ui.options.oneSpinButton) return AddAutoPlayCount(spinner.GetNode());
    ui.stopButton.Add(MainButton(spin, "Stop", "square-filled", Rgb(0xd83a2c), size));
    AddAutoPlayCount(ui.autoSpinStopButton.Add(MainButton(spin, "AutoStop", "", Rgb(0xd83a2c), size)).GetNode());
}

void SpinControls::BuildSpeedControls(Node& speed, float size) {
    // The single speed button is registered as the normal one; binding and restyling look for it
    // there under the same option.
    if (ui.options.oneSpeedButton) {
        ui.normalSpeedButton.Add(RoundButton(speed, "Speed", {.size = Vec2(size), .icon = speedLooks[0].first}));
        return;
    }
    // One of the three shows at a time: the speed that a press leaves.
    const std::array<std::pair<Twin<Button>*, const char*>, 3> speeds{{{&ui.normalSpeedButton, "NormalSpeed"},
                                                                       {&ui.turboSpeedButton, "TurboSpeed"},
                                                                       {&ui.quickSpeedButton, "QuickSpeed"}}};
    // The entries must keep the order of speedLooks, since the index picks the icon and colour for
    // each button.
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const auto& [icon, color] = speedLooks.at(index);
        speeds[index].first->Add(
            RoundButton(speed, speeds[index].second, {.size = Vec2(size), .icon = icon, .color = color}));
    }
}

void SpinControls::Bind() {
    for (const Ref<Button>& button : ui.spinButton) {
        // The spin button is bound through its HoldHandler, which tells a click from a hold, so
        // the node must carry one. The other buttons need only a click.
        HoldHandler& hold = button->GetNode().Require<HoldHandler>();
        hold.onClick.Add(&ui, [this] { OnSpinButtonPressed(); });
        hold.onHold.Add(&ui, [this] { OnSpinButtonHeld(); });
    }
    ui.stopButton.OnClick(&ui, [this] { OnStopButtonPressed(); });
    ui.autoSpinStopButton.OnClick(&ui, [this] { StopAutoPlayPressed(); });
    BindSpeedControls();
}

// Brings the buttons in line with the round. The order of the checks is the priority: with one
// button, a mode set by the game comes first, then autoplay, then spinning; with separate buttons,
// hiding comes first, then autoplay, then the choice between spin and stop.
void SpinControls::SetSpinStopButtonStates(bool spinning, bool interactable) {
    // While a win holds the round (`RoundOptions::controlsAfterWins`), the button shows but takes no press, unless
    // autoplay makes it the way to end the run.
    if (ui.game->State() == GameState::ShowingWin && !ui.game->autoPlay.IsAutoPlaying()) interactable = false;
    if (ui.options.oneSpinButton) {
        // A mode that the game set stays until it sets another.
        if (IsExplicitMode(spinButtonMode)) return ui.spinButton.SetInteractable(interactable);
        const SpinButtonMode mode = ui.game->autoPlay.IsAutoPlaying() ? SpinButtonMode::AutoplayStop
                                    : spinning                        ? SpinButtonMode::Stop
                                                                      : SpinButtonMode::Spin;
        return ApplySpinButtonState(mode, interactable);
    }
    // While hidden, every refresh ends here, so a change of round state cannot bring the buttons
    // back.
    if (spinControlsHidden) return HideSpinControls(true);
    // During free games the spin button stays in view but takes no press, and the stop button does
    // not appear.
    if (ui.options.freeGamesShowSpin && ui.game->InFreeGames()) spinning = interactable = false;
    if (ui.game->autoPlay.IsAutoPlaying()) {
        ui.spinButton.SetActive(false);
        ui.stopButton.SetActive(false);
        ui.autoSpinStopButton.SetActive(true);
        ui.autoSpinStopButton.SetInteractable(interactable);
        return;
    }
    ui.autoSpinStopButton.SetActive(false);
    ui.spinButton.SetActive(!spinning);
    ui.stopButton.SetActive(spinning);
    (spinning ? ui.stopButton : ui.spinButton).SetInteractable(interactable);
}

// Hiding acts at once, but passing false only lifts the flag; the buttons come back with the next
// SetSpinStopButtonStates.
void SpinControls::HideSpinControls(bool hidden) {
    spinControlsHidden = hidden;
    if (!hidden) return;
    ui.spinButton.SetActive(false);
    ui.stopButton.SetActive(false);
    ui.autoSpinStopButton.SetActive(false);
}

void SpinControls::DisableSpinButtonDuringStop() {
    // Passing spinning as true picks the stop look, or the autoplay stop look during a run, and
    // the false makes it unusable.
    if (ui.options.oneSpinButton) return SetSpinStopButtonStates(true, false);
    ui.spinButton.SetActive(false);
    const bool autoPlaying = ui.game->autoPlay.IsAutoPlaying();
    ui.stopButton.SetActive(!autoPlaying);
    ui.autoSpinStopButton.SetActive(autoPlaying);
    (autoPlaying ? ui.autoSpinStopButton : ui.stopButton).SetInteractable(false);
}

// Records the mode and gives every spin button its look. The recorded mode also decides what the
// next press does in OnModeButtonPressed, so look and action change together.
void SpinControls::ApplySpinButtonState(SpinButtonMode mode, bool interactable) {
    struct Look {
        const char* icon;
        Color color;
    };
    // The mode's value is the index, so the rows must follow the order of SpinButtonMode, and a
    // mode beyond the sixth would make at() throw. The table is static, so the theme's "button"
    // colour is read on the first call and kept.
    static const std::array<Look, 6> looks{{{"rotate-cw", Assets::GetColor("button")},
                                            {"square-filled", Rgb(0xd83a2c)},
                                            {"", Rgb(0xd83a2c)},
                                            {"play", Rgb(0xe8930c)},
                                            {"hand-coins", Rgb(0xe8a80c)},
                                            {"hand-coins", Rgb(0xe8a80c)}}};
    spinButtonMode = mode;
    const Look& look = looks.at(std::size_t(mode));
    for (const Ref<Button>& button : ui.spinButton) {
        Restyle(*button, ButtonStyle::Main(look.color));
        button->icon->SetSprite(*look.icon ? Assets::GetSprite(std::string("icon/") + look.icon) : Sprite());
        // A look with an empty icon name hides the icon node, rather than leaving an image without
        // a sprite.
        button->icon->GetNode().SetActive(*look.icon != 0);
        if (Node* hint = button->GetNode().Find("Hint", Search::All)) hint->SetActive(mode == SpinButtonMode::Spin);
        button->SetInteractable(interactable);
    }
    ui.autoSpinRemainingObject.SetActive(mode == SpinButtonMode::AutoplayStop);
}

// True only when the game has set a mode of its own and at least one of the spin buttons can be
// pressed.
bool SpinControls::IsAwaitingPress() const {
    if (!IsExplicitMode(spinButtonMode)) return false;
    for (const Ref<Button>& button : ui.spinButton)
        if (button->IsInteractable()) return true;
    return false;
}

void SpinControls::OnModeButtonPressed() {
    switch (spinButtonMode) {
    case SpinButtonMode::Stop: {
        if (!ui.game->IsSpinning()) return;
        const double now = Clock::RealTime();
        // With a cooldown of 0.5 seconds, a stop at 10.0 counts and one at 10.3 is ignored. An
        // ignored press does not move the time, so one at 10.6 counts again. Real time keeps this
        // independent of the game clock.
        if (now - lastRapidStopTime < ui.options.rapidStopCooldown) return;
        lastRapidStopTime = now;
        ui.Play("spin-button");
        return ui.game->RequestStop();
    }
    case SpinButtonMode::AutoplayStop: return StopAutoPlayPressed();
    case SpinButtonMode::FreeGamesStart:
    case SpinButtonMode::FreeGamesTake:
    case SpinButtonMode::BigWinTake: {
        // Copied first, so that the sound, the dimming and the lookup all use the mode in which
        // the press was made.
        const SpinButtonMode mode = spinButtonMode;
        ui.Play(mode == SpinButtonMode::FreeGamesStart ? "button" : "spin-button");
        // The free games' buttons are made unusable before the waiting code is told, which blocks
        // a second press; the big win's button is left as it is.
        if (mode != SpinButtonMode::BigWinTake) ui.SetSpinButtonMode(mode, false);
        // Extracting removes the entry before it is set, so a press answers a waiter once. With
        // nobody waiting for this mode, nothing is set.
        if (auto awaited = modePresses.extract(mode)) awaited.mapped().Set(true);
        return;
    }
    case SpinButtonMode::Spin: return PressSpin();
    }
}

void SpinControls::OnSpinButtonPressed() {
    if (ui.options.oneSpinButton) return OnModeButtonPressed();
    PressSpin();
}

// During autoplay a press ends the run rather than starting a spin, and during a spin it does
// nothing. Whether the round may really start is left to RequestSpin.
void SpinControls::PressSpin() {
    if (ui.game->autoPlay.IsAutoPlaying()) return StopAutoPlayPressed();
    if (!ui.game->IsSpinning()) ui.game->RequestSpin();
}

void SpinControls::OnStopButtonPressed() {
    if (ui.game->autoPlay.IsAutoPlaying()) return StopAutoPlayPressed();
    if (!ui.game->IsSpinning()) return;
    const double now = Clock::RealTime();
    // Uses the same time stamp and cooldown as the single button's stop mode.
    if (now - lastRapidStopTime < ui.options.rapidStopCooldown) return;
    lastRapidStopTime = now;
    ui.Play("spin-button");
    ui.game->RequestStop();
}

void SpinControls::OnSpinButtonHeld() {
    // A hold opens the autoplay panel only while choices are open and the button means spin, so
    // holding a stop or take button has no effect.
    if (!ui.game->IsOpenForChoices() || spinButtonMode != SpinButtonMode::Spin) return;
    ui.Play("button");
    ui.panels.OpenAutoPlayPanel();
}

void SpinControls::StopAutoPlayPressed() {
    ui.Play("spin-button");
    ui.game->autoPlay.StopAutoPlay();
}

// Sets the game's speed and the buttons together; changing the speed elsewhere needs
// UpdateSpeedButtonsVisibility as well, or the icon shows the old one.
void SpinControls::SetSpeedMode(SpinSpeed speed) {
    ui.game->SetSpinSpeed(speed);
    UpdateSpeedButtonsVisibility(speed);
}

void SpinControls::BindSpeedControls() {
    if (ui.options.oneSpeedButton) {
        ui.normalSpeedButton.OnClick(&ui, [this] {
            ui.Play("turbo");
            // Steps through the three speeds and wraps: from value 2, (2 + 1) % 3 gives 0, the
            // first speed again.
            SetSpeedMode(SpinSpeed((int(ui.game->Speed()) + 1) % 3));
        });
        return;
    }
    // Each press moves on to the next speed, and the button shows the speed now chosen.
    const std::array<std::pair<const Twin<Button>*, SpinSpeed>, 3> speeds{{{&ui.normalSpeedButton, SpinSpeed::Turbo},
                                                                           {&ui.turboSpeedButton, SpinSpeed::QuickSpin},
                                                                           {&ui.quickSpeedButton, SpinSpeed::Normal}}};
    // The next speed is captured by value because the table is local and gone by the time a button
    // is pressed.
    for (const auto& [button, next] : speeds)
        button->OnClick(&ui, [this, next] {
            ui.Play("turbo");
            SetSpeedMode(next);
        });
}

// With one button the look changes and the button stays; with three, exactly the one that matches
// the speed is active.
void SpinControls::UpdateSpeedButtonsVisibility(SpinSpeed speed) {
    if (ui.options.oneSpeedButton) {
        const auto& [icon, color] = speedLooks.at(std::size_t(speed));
        for (const Ref<Button>& button : ui.normalSpeedButton) {
            Restyle(*button, ButtonStyle::Solid(color.value_or(Color::White.WithAlpha(0.16f))));
            button->icon->SetSprite(Assets::GetSprite(std::string("icon/") + icon));
        }
        return;
    }
    ui.normalSpeedButton.SetActive(speed == SpinSpeed::Normal);
    ui.turboSpeedButton.SetActive(speed == SpinSpeed::Turbo);
    ui.quickSpeedButton.SetActive(speed == SpinSpeed::QuickSpin);
}

void SpinControls::UpdateAutoPlayCount() {
    // A total of -1 or a negative remainder counts as endless and shows the infinity sign; 12
    // rounds left show as "12", and 0 still shows as "0".
    const bool endless =
        ui.game->autoPlay.AutoPlayTotalRounds() == -1 || ui.game->autoPlay.AutoPlayRemainingRounds() < 0;
    ui.autoSpinRemainingText.SetText(endless ? "∞" : std::to_string(ui.game->autoPlay.AutoPlayRemainingRounds()));
}

} // namespace Kit::Classic
