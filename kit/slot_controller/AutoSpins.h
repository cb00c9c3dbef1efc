#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

class AutoSpinPopup;
class GameManager;
struct Hud;

/// Spins that follow each other by themselves, with or without a count, and the popup that starts them. A part that the
/// game manager holds (`GameManager::autoSpins`); a game whose auto spin looks or paces otherwise derives its own from
/// it, overrides the steps below and gives it to the manager in its constructor:
///
///     autoSpins = std::make_unique<AutoSpins>(*this);
///
/// `AutoSpinsOf` gives such a part the game's own manager.
class AutoSpins {
public:
    explicit AutoSpins(GameManager& manager) : manager(manager) {}
    virtual ~AutoSpins() = default;
    AutoSpins(const AutoSpins&) = delete;
    AutoSpins& operator=(const AutoSpins&) = delete;

    /// Ignored unless the game is idle. A negative count runs until something ends it.
    void Start(int count);
    /// The spin under way runs on.
    void End();
    /// The bar's auto-spin button, and the popup's openers, open the popup; its steps, presets and START play as its
    /// options say; they and its START are off whenever the bar's auto-spin button is. For `BindSpinButtons`.
    void BindPopup(AutoSpinPopup& popup);
    /// The bound popup's count, and its cost at the bet that stands: on opening it, at each step and choice, and for a
    /// control of the game's own that changes the bet. Nothing without a popup.
    void ShowChoice() const;
    /// The spins or the pause between them are under way.
    bool IsRunning() const { return routine.IsRunning(); }
    /// Auto spin was started without a count.
    bool UntilFeature() const { return untilFeature; }

    // What a game may change

    /// The bar's auto-spin and auto-stop buttons.
    virtual void ShowActive(bool active);
    /// Before each automatic spin; negative without a count.
    virtual void ShowSpinsLeft(int /*remaining*/) {}
    /// The pause after an automatic spin, before the next: `SpinOptions::autoSpinDelay`.
    virtual float Delay() const;
    /// A press of the auto-stop button: the spin under way runs on, and no other follows it.
    virtual void Stop();

protected:
    /// The manager's bar, for a part that adds to its auto-spin buttons.
    const Hud& Bar() const;

    GameManager& manager;

private:
    friend class GameManager;

    Routine Run(int remaining);
    void StepCount(bool increase);
    /// A count below 1 takes the popup's own.
    void StartFromPopup(int count);
    /// The popup's START and openers follow the bar's auto-spin button.
    void EnablePopup(bool on) const;

    /// With one, its START and its openers are off and on with the bar's auto-spin button.
    Ref<AutoSpinPopup> popup;
    bool untilFeature = false;
    RoutineHandle routine;
};

/// The auto spin of a game's own, which reaches the game's manager as `manager`; `Base` is the part that it changes.
template <class Manager, class Base = AutoSpins> class AutoSpinsOf : public Base {
public:
    explicit AutoSpinsOf(Manager& manager) : Base(manager), manager(manager) {}

protected:
    Manager& manager;
};

} // namespace Kit::Controller
