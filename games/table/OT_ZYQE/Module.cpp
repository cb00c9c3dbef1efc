#include "GameManager.h"

namespace Platform::Games::OT_ZYQE {

namespace {

void BuildScene(Node& root) {
    SessionOptions session{.exitUser = ExitUser::LeaveGame,
                           .hearsJackpotSync = false,
                           .heartbeat = {.startsWithInit = true},
                           // Each stay away runs a check of its own, which tells of the time-out again; a word of
                           // lost focus while away starts the minute over.
                           .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                           .log = TableLog()};
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    const AudioOptions audio{.cues = {{.name = "playerWins", .kind = Cue::Kind::Cut},
                                      {.name = "bankerWins", .kind = Cue::Kind::Cut},
                                      {.name = "gameTie", .kind = Cue::Kind::Cut}},
                             // Each focus and pause report sets the mute by its own value; a switch turned under
                             // it is heard at once, and stands when it ends.
                             .eachReportSetsMute = true,
                             .switchesHeardUnderMute = true};
    // Each size that the platform gives is logged, and the match that the table's fit moves to. The first layout, at
    // the start, turns in over the transition as every later one does.
    const OrientationOptions orientation{.receivedLog = "Received width: {0}, height: {1}",
                                         .matchLog = "Match value set to: {0}",
                                         .animatesFirstLayout = true};
    TableRoom& room = TableRoom::Build(root, {.session = session, .audio = audio, .orientation = orientation});
    root.Add<GameManager>(root.Add<UIManager>(room));
}

const SceneBuilder scene{"OT_ZYQE", BuildScene};

} // namespace

} // namespace Platform::Games::OT_ZYQE
