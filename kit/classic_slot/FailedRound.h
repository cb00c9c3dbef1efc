#pragma once

#include "kit/classic_slot/Outcome.h"
#include "kit/session/Answer.h"

namespace Kit::Classic {

class GameManager;

/// A spin that the server refused, or whose answer could not be used: the round ends on the server's last balance
/// once the reels stand where they stood, and nothing of the answer shows. An answer that could not be read at all
/// leaves the stake off and tells the player, since the server may have played it.
class FailedRound {
public:
    explicit FailedRound(GameManager& round) : round(round) {}

    void EndFailedRound(const RoundFailure& failure);
    /// The last spin failed; the next spin forgets it.
    bool LastSpinFailed() const { return lastSpinFailed; }
    void ForgetFailure() { lastSpinFailed = false; }

private:
    Routine SettleFailedRound();
    void RestAfterFailedRound();

    GameManager& round;
    bool lastSpinFailed = false;
    /// The reels landing back where they stood; the round is over once they rest.
    RoutineHandle settling;
};

} // namespace Kit::Classic
