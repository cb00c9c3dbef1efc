#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Slot {

class GameManager;

/// Wins and features are presented in `Idle`, while the result is still held.
enum class GameState { Initializing, Idle, Spinning, Stopping };
enum class SpinSpeed { Normal, Turbo, QuickSpin };

/// The reels' turn in a slot client's round: the round's state, the speed the player chose, how long the reels turn
/// at it, and a respin that a feature plays without a request.
class Turns {
public:
    explicit Turns(GameManager& round) : round(round) {}

    GameState State() const { return currentState; }
    void SetState(GameState state) { currentState = state; }
    bool IsSpinning() const { return currentState == GameState::Spinning || currentState == GameState::Stopping; }
    SpinSpeed Speed() const { return currentSpinSpeed; }
    void SetSpinSpeed(SpinSpeed speed);
    /// Turns the reels again without a request, with the timing of a spin, and lands them on `matrix`.
    /// `started` runs once they turn.
    Routine Respin(Matrix matrix, std::function<void()> started = {});
    /// Fails the round unless the matrix has the reels' size.
    void ExpectWhole(const Matrix& matrix) const;

private:
    friend class GameManager;

    float GetSpinDuration() const;
    void SetReelsTurning();

    GameManager& round;
    GameState currentState = GameState::Initializing;
    SpinSpeed currentSpinSpeed = SpinSpeed::Normal;
};

} // namespace Kit::Slot
