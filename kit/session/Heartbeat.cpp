/*
 * Runs the ping cycle as one routine: each turn judges the last ping, asks for the next and waits
 * an interval. `Pong` works from outside by resetting the fields that the next turn reads.
 * Reaching `lostAtMiss` ends the routine, and then a new `Start` or a reviving pong sets it going
 * again.
 */
#include "kit/session/Heartbeat.h"

namespace Kit {

void Heartbeat::Start() {
    Stop();
    gaveUp = false;
    waitingForPong = false;
    missedPongs = 0;
    lastPongTime = Clock::Time();
    routine = StartRoutineFor(this, Beat());
}

Routine Heartbeat::Beat() {
    if (options.firstPingAfterInterval) co_await Wait(options.interval);
    while (true) {
        onCheck.Raise(waitingForPong, missedPongs, Clock::Time() - lastPongTime);
        if (missedPongs == 0) Steady();
        // With a `pongTimeout` of 0 or less, each unanswered turn can be a miss; otherwise none
        // counts until the last pong is older than that.
        const bool isOverdue = options.pongTimeout <= 0 || Clock::Time() - lastPongTime > options.pongTimeout;
        if (waitingForPong && counts && isOverdue) {
            onMiss.Raise(++missedPongs);
            // Tested before the warning, so with `warnAtMiss` equal to `lostAtMiss` the game hears
            // of the loss without a warning at that miss.
            if (missedPongs >= options.lostAtMiss) break;
            if (missedPongs == options.warnAtMiss || (missedPongs > options.warnAtMiss && options.repeatsWarning)) {
                warned = true;
                onUnsteady.Raise(missedPongs);
            }
        }
        waitingForPong = true;
        pingSendTime = Clock::RealTime();
        onPingDue.Raise();
        co_await Wait(options.interval);
    }
    gaveUp = true;
    onGaveUp.Raise();
}

void Heartbeat::Pong() {
    // A heartbeat stopped before it gave up has `gaveUp` false, so a late pong does not set it
    // going again.
    if (!routine && gaveUp && options.revivesAtPong) {
        Start();
        warned = false;
        onRevived.Raise();
        return;
    }
    if (!routine) return;
    waitingForPong = false;
    missedPongs = 0;
    lastPongTime = Clock::Time();
    onLatency.Raise(std::max(1, int(RoundHalfEven((Clock::RealTime() - pingSendTime) * 1000))));
    if (options.steadyAtPong) Steady();
}

void Heartbeat::Steady() {
    if (std::exchange(warned, false)) onSteady.Raise();
}

} // namespace Kit
