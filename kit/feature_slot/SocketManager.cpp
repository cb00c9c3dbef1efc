#include "kit/feature_slot/SocketManager.h"

namespace Kit::Featured {
namespace {

const auto info = Reflect<SocketManager, Session>("Kit.Featured", "SocketManager");

} // namespace

SessionOptions FeatureSession() {
    SessionOptions options;
    // The servers of these games may write their keys in another letter case than the records name them.
    options.keys = JsonKeys::AnyCase;
    options.entering = Entering::ByGame;
    options.exitUser = ExitUser::LeaveGame;
    options.heartbeat = {.warnAtMiss = 6, .lostAtMiss = 10};
    options.background = {.source = FocusSource::Application, .clock = TimeBase::Real};
    options.exitClock = TimeBase::Real;
    // The template writes the link's notices in the words of these games.
    options.logsNotices = false;
    options.log.error = "Socket Error Message: {0}";
    options.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    options.log.socketNamespace = "Namespace used :{0}";
    options.log.backgroundTimeout = "[SOCKET] Background timeout - closing connection";
    return options;
}

} // namespace Kit::Featured
