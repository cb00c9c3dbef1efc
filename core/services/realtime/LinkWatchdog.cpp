/*
 * Runs two independent watches, one that counts unanswered pings and one that measures the time
 * without focus. Both report through onLost and close nothing themselves: the listener tears the
 * link down and calls Stop, which clears the state of both.
 */
#include "core/services/realtime/LinkWatchdog.h"

#include "core/services/realtime/Link.h"

namespace Platform::Core {

void LinkWatchdog::StartPinging(Socket socket) {
    // Ends an earlier routine and clears its misses, so that two routines do not share one count.
    StopPinging();
    pingRoutine = StartRoutineFor(this, PingRoutine(std::move(socket)));
}

void LinkWatchdog::StopPinging() {
    pingRoutine.Stop();
    waitingForPong = false;
    missedPongs = 0;
}

void LinkWatchdog::ReceivePong() {
    Link::Debug(PlatformLogger::LogPing, "[ON RECEIVED] Event: 'pong'");
    waitingForPong = false;
    // Misses have to be consecutive: after four misses, one pong starts the count at 0 again.
    missedPongs = 0;
}

Routine LinkWatchdog::PingRoutine(Socket socket) {
    while (missedPongs < maxMissedPongs) {
        // Set even when the socket is closed and no ping goes out, so a closed socket counts as a
        // miss. With 5 misses of 2 seconds each, the loss is raised after 10 seconds.
        waitingForPong = true;
        if (socket.IsOpen()) {
            Link::Debug(PlatformLogger::LogPing, "[EMIT] Event: 'ping'");
            socket.Emit("ping");
        }
        co_await Wait(pingInterval);
        if (!waitingForPong) continue;
        ++missedPongs;
        Link::Debug(PlatformLogger::LogWarning, "Pong missed #{}/{}", missedPongs, maxMissedPongs);
    }
    Link::Write(PlatformLogger::LogError, "Platform socket lost connection: {} consecutive pongs missed.",
                maxMissedPongs);
    onLost.Raise();
}

void LinkWatchdog::FocusLost() {
    focusLostTimestamp = Clock::RealTime();
    afkTimeoutRoutine.Stop();
    afkTimeoutRoutine = StartRoutineFor(this, AfkTimeoutRoutine());
}

Routine LinkWatchdog::AfkTimeoutRoutine() {
    while (SecondsAway() < maxAfkTimeout) co_await WaitRealtime(1);
    Link::Warn("AFK timeout reached ({}s in background). Disconnecting platform socket.", maxAfkTimeout);
    onLost.Raise();
}

// A paused process runs no routines, so the time away is checked on the return as well.
void LinkWatchdog::FocusGained() {
    afkTimeoutRoutine.Stop();
    // There is no timestamp when the watch was not started, or when AfkTimeoutRoutine has already
    // raised the loss and Stop has cleared it. One absence is thus not reported twice.
    if (!focusLostTimestamp) return;
    const double away = SecondsAway();
    focusLostTimestamp.reset();
    if (away < maxAfkTimeout) return;
    Link::Warn("User was AFK for {:.1f}s (exceeds {}s). Disconnecting platform socket.", away, maxAfkTimeout);
    onLost.Raise();
}

void LinkWatchdog::Stop() {
    StopPinging();
    afkTimeoutRoutine.Stop();
    focusLostTimestamp.reset();
}

double LinkWatchdog::SecondsAway() const { return focusLostTimestamp ? Clock::RealTime() - *focusLostTimestamp : 0; }

} // namespace Platform::Core
