#include "kit/ack_slot/AckSession.h"

namespace Kit::Ack {

SessionOptions AckSession(const AckLinkOptions& options) {
    SessionOptions session = Controller::StandardSession();
    session.keepsEmptyNameSpace = false;
    session.entering = options.entering;
    session.exitUser = options.exitUser;
    // A socket error is only logged, unless it says "Session expired"; a first connect that fails still loses the link.
    session.errors = SocketErrors::Log;
    session.failedStartLosesLink = true;
    session.logsNotices = true;
    session.authGameId = options.authGameId;
    session.heartbeat = {.interval = 2, .warnAtMiss = 3, .lostAtMiss = 5};
    session.background = {.source = options.focus, .limit = 60, .clock = options.backgroundClock};
    session.exitWait = 0.5;
    session.exitClock = options.exitClock;
    session.log.error = "[ERROR] Socket error: {0}";
    session.log.socketNamespace = "Namespace used :{0}";
    return session;
}

} // namespace Kit::Ack
