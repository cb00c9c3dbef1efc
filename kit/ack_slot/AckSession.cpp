#include "kit/ack_slot/AckSession.h"

namespace Kit::Ack {

SessionOptions AckSession(const AckLinkOptions& options) {
    SessionOptions session = Controller::StandardSession();
    session.keepsEmptyNameSpace = false;
    // The servers of these games may write their keys in another letter case than the records name them.
    session.keys = JsonKeys::AnyCase;
    session.entering = options.entering;
    session.exitUser = options.exitUser;
    // A socket error is only logged, unless it says "Session expired"; a first connect that fails still loses the link.
    session.errors = SocketErrors::Log;
    session.failedStartLosesLink = true;
    // A lost link leaves the blocker as it is.
    session.freesInputOnLoss = false;
    session.logsNotices = true;
    session.authGameId = options.authGameId;
    session.heartbeat = {.interval = 2, .warnAtMiss = 3, .lostAtMiss = 5};
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.background = {.source = options.focus, .limit = 60, .clock = options.backgroundClock};
    session.exitWait = 0.5;
    session.exitClock = options.exitClock;
    session.log.error = "[ERROR] Socket error: {0}";
    session.log.errorLevel = Log::Level::Error;
    session.log.errorAsDisconnect = false;
    session.log.socketNamespace = "Namespace used :{0}";
    // The hand-off and each message as it comes are told, but not as it is read, and a state only when it is true; a
    // sign-in elsewhere, the background's limit and the first step of the way out are told in the session's words, a
    // pushed balance not.
    const SessionLog told;
    session.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    session.log.received = "Received some_event with data: {0}";
    session.log.init = "";
    session.log.result = "";
    session.log.socketStateTrue = "my state is True";
    session.log.anotherDevice = told.anotherDevice;
    session.log.backgroundTimeout = told.backgroundTimeout;
    session.log.closing = told.closing;
    return session;
}

} // namespace Kit::Ack
