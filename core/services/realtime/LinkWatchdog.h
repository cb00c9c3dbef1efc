#pragma once

#include "core/services/Common.h"
#include "engine/net/SocketIO.h"

namespace Platform::Core {

/// Decides that the link is lost: when its pings go unanswered, or the player has been away for too long.
class LinkWatchdog final : public Object {
public:
    Event<> onLost;

    /// Seconds of game time.
    float pingInterval = 2;
    int maxMissedPongs = 5;
    /// Seconds of real time.
    float maxAfkTimeout = 120;

    /// The first ping goes out at once.
    void StartPinging(Socket socket);
    void StopPinging();
    void ReceivePong();

    void FocusLost();
    void FocusGained();
    /// Ends both watches.
    void Stop();

private:
    Routine PingRoutine(Socket socket);
    Routine AfkTimeoutRoutine();
    double SecondsAway() const;

    RoutineHandle pingRoutine;
    RoutineHandle afkTimeoutRoutine;
    bool waitingForPong = false;
    int missedPongs = 0;
    std::optional<double> focusLostTimestamp;
};

} // namespace Platform::Core
