#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Slot {

class GameManager;

/// A slot client's big wins: which win is one, by `RoundOptions::WinThreshold` over the stake or the bet, and its
/// popup, opened beside the round; the controls are locked until it has closed.
class BigWins {
public:
    explicit BigWins(GameManager& round) : round(round) {}

    /// When the amount is a big win, opens the popup after its delay, beside the round.
    void CelebrateIfBig(double win);
    /// The same after a wait of its own.
    void CelebrateIfBig(double win, float delay);
    Routine WaitForCelebration();
    bool IsBigWin(double win) const;
    /// A big win that the game celebrates now, not one whose screens it skips (`skipsCelebration`).
    bool CelebratesWin(double win) const;
    /// By `RoundOptions::winMeasure`.
    double WinOf(const SpinResult& result) const;

private:
    friend class GameManager;
    friend class Buttons;
    friend class SessionLink;

    double WinRatio(double win) const;
    Routine Celebrate(double win, float delay);

    GameManager& round;
    RoutineHandle celebration;
};

} // namespace Kit::Slot
