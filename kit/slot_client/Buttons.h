#pragma once

#include "kit/Kit.h"

namespace Kit::Slot {

class GameManager;

/// Why a round, or a run of autoplay, cannot start now. The stake is looked at once nothing else stands in the way.
enum class StartRefusal {
    AutoPlayActive,
    NotInitialized,
    NotConnected,
    LowBalance,
    SpinUnderWay,
    Presenting,
    FreeSpins
};

/// What the three buttons that share the spin button's place, and the bet buttons, show.
struct ControlState {
    enum class Shown { Spin, Stop, AutoPlayStop, Nothing };

    Shown shown = Shown::Spin;
    bool interactable = false;
    bool betsEnabled = false;
};

/// What the spin button starts in a slot client's round and what the buttons show: whether a round may start now, a
/// feature's wait for a press, and the state that a halted free spin gives the buttons over the round's `Controls`.
class Buttons {
public:
    explicit Buttons(GameManager& round) : round(round) {}

    /// The spin button's press: ends a wait for a press, or starts a round where one may start and the stake is paid.
    void RequestSpin();
    /// Ends a `WaitForPress`.
    void Press() { isAwaitingPress = false; }
    /// Until the spin button, the space key or a symbol is pressed, or `Press` is called; with a limit, at most so
    /// long.
    Routine WaitForPress(std::optional<float> limit = {});
    /// What the buttons show: a free spin that failed waits for the spin button, which plays it again, whatever a
    /// game's `Controls` shows between its free spins (still blocked while the round is locked); otherwise `Controls`.
    ControlState CurrentControls() const;

private:
    friend class GameManager;
    friend class Runs;
    friend class SessionLink;

    /// The controls are off: the game is not yet set up, a big win or a feature plays, reels settle, a round failed
    /// for good, or the game holds its rounds.
    bool IsLocked() const;
    bool CanStartPlaying() const;
    std::optional<StartRefusal> WhyNotStartPlaying() const;

    GameManager& round;
    bool isAwaitingPress = false;
};

} // namespace Kit::Slot
