#include "SocketIOManager.h"

namespace Platform::Games::ML_JEVO {

static SessionOptions DiceRoomSession() {
    SessionOptions options = Live::StandardSession();
    options.connectTimeout = 5;
    options.heartbeat.warnAtMiss = 2;
    options.heartbeat.lostAtMiss = 15;
    options.background.source = FocusSource::HostMessage;
    return options;
}

SocketIOManager::SocketIOManager(Room& parts) : RoomSession(DiceRoomSession()), room(parts) {}

} // namespace Platform::Games::ML_JEVO
