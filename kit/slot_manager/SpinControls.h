#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/Panels.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Kit::Managed {

class SlotManager;

struct SpinControlOptions {
    /// In real time, between two stop presses that count.
    float rapidStopCooldown = 1;
    /// The bet and settings buttons grow under the pointer by a `ButtonHoverScaler`, which a press leaves alone;
    /// otherwise a press takes them back to their size.
    bool hoverOnly = false;
    /// How the bet and settings buttons answer the pointer otherwise: by default they grow under it, and a press takes
    /// them back to their size.
    PressScaling buttonScaling = {.pressed = 1, .hovered = 1.1f};
    /// Holding the spin button opens the autoplay panel; without it a hold does nothing and the spin button reads no
    /// hint of one.
    bool autoPlayPanel = true;
};

/// The buttons that start, stop and pace the rounds. They follow the state of the slot manager by themselves.
class SpinControls : public Component {
public:
    /// Adds the auto-spin and start buttons to both layouts.
    SpinControls(Slot::Hud hud, Slot::Panels& panels, GameAudio& audio, SpinControlOptions options = {});

    /// The speed button switches between normal and turbo only.
    bool turboToggles = false;
    /// The stop button stands in every spin of the player's own, in turbo too, and in none of auto play, where the
    /// auto-spin counter alone stops.
    bool stopsOnlyManualSpins = false;
    /// The stop button stands in the spin button's place for the whole of auto spin, after the reels of a round have
    /// landed and between rounds too, until the run's last round has ended; a press stops the run, and only reels that
    /// are already stopping leave it unpressable.
    bool stopStandsThroughAutoSpin = false;
    /// The stop button stands in the spin button's place from a press of the spin button until the round has ended,
    /// through its features too; it can be pressed only while the reels turn and no stop is asked, and never in free
    /// spins.
    bool stopStandsThroughManualSpin = false;
    /// Played as the spin button is pressed.
    std::string spinPressCue = "uiButton";
    /// Played as the start button of a feature that waits is pressed; empty plays none.
    std::string startPressCue = "uiButton";
    /// Played as the auto-spin button starts auto play, and as a press stops it; empty plays none.
    std::string autoSpinStartCue = "uiButton";
    std::string autoSpinStopCue = "uiButton";
    /// Played as the speed button leaves normal speed; its way back to normal clicks as any button.
    std::string fasterSpeedCue = "turboActivate";
    /// While the start button of a feature that waits stands, auto play may be switched on (what it does then is the
    /// game's); otherwise the auto-spin button waits with the bet buttons for the player's start.
    bool autoSpinWhileFeatureWaits = false;
    /// Auto play starts only between rounds: during a round of the player's own the auto-spin button cannot be
    /// pressed.
    bool autoSpinOnlyBetweenRounds = false;
    void Attach(SlotManager& manager);

    /// The start button takes the place of spin and stop for a feature that waits for a tap.
    void ShowStartButton(bool interactable);
    void HideStartButton() { start.reset(); }
    /// A feature's start button stands: the round waits for the player's tap.
    bool WaitsForStart() const { return start.has_value(); }
    /// For the rest of the round, or until told otherwise, the stop button that stands through a round or a run of
    /// auto spin gives its place back to the spin button, unpressable, as a feature that shows the spin button plays.
    void ShowSpinButtonDuringFeature(bool shown) { spinDuringFeature = shown; }
    /// Between two free spins: at normal speed a start button that cannot be pressed.
    void ShowFreeSpinBetweenSpinsPlaceholder();
    /// While a feature is announced, auto play cannot be stopped.
    void SetAutoSpinStopButtonInteractable(bool interactable) { isAutoSpinStopHeld = !interactable; }
    /// Between rounds the spin and auto-spin buttons stand unusable while held, for a game whose check of the balance
    /// against the bet holds them; a round's buttons are as ever.
    void HoldSpin(bool held) { isSpinHeld = held; }
    /// During auto spin the auto-spin button gives way to the auto-spin stop button, moved into its place at its size;
    /// once pressed, that button waits unpressable for the run's last round to end, and the auto-spin button returns.
    void StandAutoSpinStopInPlace();

    Event<> onStart;

private:
    void LateUpdate() override;
    void BuildButtons(Node& layout, Vec2 autoSpinAt, Vec2 counterAt, float size);
    /// The spin button's icon back in its middle, where the hint of a hold stood under it.
    void DropHoldHint(Node& layout);
    void OnSpinButtonPressed();
    void OnSpinButtonHeld();
    void OnStopButtonPressed();
    void OnAutoSpinButtonPressed();
    void AnimateAutoSpinArrow(bool animate);
    void Click() { audio->Play("uiButton"); }

    Slot::Hud hud;
    Ref<Slot::Panels> panels;
    Ref<GameAudio> audio;
    Ref<SlotManager> slotManager;
    Twin<Button> autoSpinButton, WheelStartButton;
    /// Until they get their `ButtonHoverScaler`.
    std::vector<Ref<Button>> hoverScaled;
    /// While the start button is shown, whether it can be pressed.
    std::optional<bool> start;
    float rapidStopCooldown;
    bool autoPlayPanel;
    bool isAutoSpinStopHeld = false;
    bool isSpinHeld = false;
    bool spinDuringFeature = false;
    bool autoSpinStopInPlace = false;
    double lastRapidStopTime = -99;
};

} // namespace Kit::Managed
