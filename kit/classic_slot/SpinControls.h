#pragma once

#include "kit/classic_slot/Outcome.h"

namespace Kit::Classic {

class Interface;

/// What the spin button does when pressed, where a game's interface lets it also stop, end autoplay, start free games
/// and take wins. The last three are set by the game, and stay until it sets another.
enum class SpinButtonMode { Spin, Stop, AutoplayStop, FreeGamesStart, FreeGamesTake, BigWinTake };

/// The spin button in its modes, the stop and the autoplay stop beside it (or on it, with `oneSpinButton`), and the
/// speed buttons: what they show for the round's state, and what their presses ask of it.
class SpinControls {
public:
    explicit SpinControls(Interface& ui) : ui(ui) {}

    /// Beside the spin button of a layout, `size` wide: a stop button and an autoplay stop that counts the rounds left;
    /// or, on the one spin button, the rounds left.
    void BuildSpinControls(Node& spin, Button& spinner, float size);
    /// The speed buttons of a layout, each `size` wide: one for each speed, of which one shows at a time, or the one.
    void BuildSpeedControls(Node& speed, float size);
    /// A spin button of the layout's size, which stays whole when unusable.
    static Button& MainButton(Node& spin, std::string name, std::string icon, Color color, float size);
    void Bind();

    /// The buttons of the spin controls for a spin under way or not; autoplay shows its stop and the rounds left.
    void SetSpinStopButtonStates(bool spinning, bool interactable);
    /// While a panel waits for a press of its own, no spin, stop or autoplay stop shows; once it is let go, the next
    /// state shows them again.
    void HideSpinControls(bool hidden);
    void DisableSpinButtonDuringStop();
    void UpdateAutoPlayCount();
    void ApplySpinButtonState(SpinButtonMode mode, bool interactable);
    /// What the speed buttons show for the speed chosen.
    void UpdateSpeedButtonsVisibility(SpinSpeed speed);
    /// The spin button waits for a start or a take.
    bool IsAwaitingPress() const;
    static bool IsExplicitMode(SpinButtonMode mode) { return mode >= SpinButtonMode::FreeGamesStart; }

    SpinButtonMode spinButtonMode = SpinButtonMode::Spin;
    /// Those awaited, by mode.
    std::map<SpinButtonMode, Future<bool>> modePresses;

private:
    /// The count of the autoplay's rounds left, over "STOP", on a button.
    void AddAutoPlayCount(Node& button);
    /// The press of the spin button in its mode: a stop, an autoplay stop, a start or take that the game set, a spin.
    void OnModeButtonPressed();
    /// A press of the spin button: in its mode, with one spin button; otherwise it spins, or stops autoplay.
    void OnSpinButtonPressed();
    void PressSpin();
    void OnStopButtonPressed();
    void OnSpinButtonHeld();
    void StopAutoPlayPressed();
    void SetSpeedMode(SpinSpeed speed);
    /// Binds the speed buttons: each press moves on to the next speed.
    void BindSpeedControls();

    Interface& ui;
    bool spinControlsHidden = false;
    double lastRapidStopTime = -99;
};

} // namespace Kit::Classic
