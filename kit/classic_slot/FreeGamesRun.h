#pragma once

#include "kit/classic_slot/Outcome.h"

namespace Kit::Classic {

class GameManager;

/// A run of free games, from the close of the result that awards them to the take of their total, and its count. The
/// round's steps (`StartFreeSpins` and those after it) are the game's.
class FreeGamesRun {
public:
    explicit FreeGamesRun(GameManager& round) : round(round) {}

    /// Plays free games, one awaited step after the other: autoplay is set aside, `StartFreeSpins`, then each spin
    /// after its pause until `FreeSpinsLeft` is none (announcing games won again on the way), `EndFreeSpins`,
    /// `CompleteFreeSpinPresentation`, and autoplay is taken up again. A free spin that cannot start or fails leaves
    /// the games where they stand.
    void StartFreeGames();
    bool IsRunning() const { return freeGamesRun.IsRunning(); }
    /// A new run of so many free games: none used yet, and no win.
    void CountNewFreeGames(int spins);
    /// So many games are left of those awarded; the others are used.
    void CountFreeSpinsLeft(int left);

private:
    Routine PlayFreeGames();

    GameManager& round;
    RoutineHandle freeGamesRun;
};

} // namespace Kit::Classic
