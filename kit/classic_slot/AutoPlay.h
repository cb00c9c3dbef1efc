#pragma once

#include "kit/classic_slot/Outcome.h"

namespace Kit::Classic {

class GameManager;

/// Autoplay of a classic round: its rounds, the pause between them, and an autoplay set aside while free games play.
class AutoPlay {
public:
    explicit AutoPlay(GameManager& round) : round(round) {}

    /// Idle, without autoplay and without free games: so many rounds, -1 without end, while the balance covers the
    /// stake.
    void StartAutoPlay(int rounds);
    /// A round under way plays out.
    void StopAutoPlay();
    bool IsAutoPlaying() const { return isAutoPlaying; }
    int AutoPlayTotalRounds() const { return autoPlayTotalRounds; }
    int AutoPlayRemainingRounds() const { return autoPlayRemainingRounds; }

    /// Closes the round after autoplay's pause; a win shown at `shownAt` stays `autoPlayWinMinimum` at least.
    void PauseBeforeClose(std::optional<double> shownAt);
    /// A pause that outlived its round must not close the next.
    void StopPause() const { autoPlayPause.Stop(); }
    /// Between one round and the next, by the speed chosen.
    double PauseTime() const;
    /// After the round of an autoplay: counts it, and spins again or ends.
    void ContinueAutoPlay();

    /// Stops a running autoplay and keeps its rounds for later, the round that interrupts it counted.
    void SetAutoPlayAside();
    /// Takes up the autoplay set aside, once: when it has rounds left, the round is at rest and the balance covers
    /// the stake (otherwise the player hears why).
    void ResumeAutoPlayAside();
    bool HasAutoPlayAside() const { return autoPlayAside.has_value(); }
    void DropAutoPlayAside() { autoPlayAside.reset(); }

private:
    /// The pause, then the round's close.
    Routine AutoPlayPause(std::optional<double> shownAt);
    void Run(int total, int remaining);

    GameManager& round;
    bool isAutoPlaying = false;
    int autoPlayTotalRounds = 0;
    int autoPlayRemainingRounds = 0;
    /// The total and the remaining rounds of an autoplay set aside.
    std::optional<std::pair<int, int>> autoPlayAside;
    RoutineHandle autoPlayPause;
};

} // namespace Kit::Classic
