#pragma once

#include "Room.h"
#include "kit/live_room/RoomSession.h"

namespace Platform::Games::ML_JEVO {

/// The room's one link to its server: it reads every message into its record and hands it to the round loop, and
/// sends the player's requests. It decides nothing.
class SocketIOManager : public Live::RoomSession {
public:
    explicit SocketIOManager(Room& room);

private:
    [[maybe_unused]] Room& room;
};

} // namespace Platform::Games::ML_JEVO
