#pragma once

#include "kit/session/SessionOptions.h"

namespace Kit {

/// Counts the pings that go unanswered. It sends nothing and shows nothing itself; its session listens.
class Heartbeat : public Object {
public:
    explicit Heartbeat(const HeartbeatOptions& options) : options(options), counts(options.countsBeforeInit) {}

    /// Anew, with a ping at once, or one interval on with `firstPingAfterInterval`.
    void Start();
    void Stop() { routine.Stop(); }
    void StartCounting() { counts = true; }
    void Pong();

    Event<> onPingDue;
    /// Before each ping: whether the last one is still unanswered, the misses in a row, and the seconds since the last
    /// pong.
    Event<bool, int, double> onCheck;
    /// These two with the misses in a row.
    Event<int> onMiss, onUnsteady;
    Event<> onSteady, onGaveUp;
    /// With `revivesAtPong`, a pong after `onGaveUp`, as the pings start anew.
    Event<> onRevived;
    /// In milliseconds, at least 1.
    Event<int> onLatency;

private:
    Routine Beat();
    void Steady();

    HeartbeatOptions options;
    RoutineHandle routine;
    bool counts;
    bool waitingForPong = false;
    bool warned = false;
    bool gaveUp = false;
    int missedPongs = 0;
    double pingSendTime = 0;
    double lastPongTime = 0;
};

} // namespace Kit
