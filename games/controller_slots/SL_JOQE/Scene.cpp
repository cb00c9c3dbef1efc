#include "Scene.h"

#include "GameManager.h"
#include "kit/ack_slot/AckSession.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_JOQE {

static SessionOptions Link() {
    SessionOptions session = Ack::AckSession({.exitUser = ExitUser::LeaveGame,
                                              .focus = FocusSource::HostMessage,
                                              .backgroundClock = TimeBase::Game,
                                              .exitClock = TimeBase::Game});
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The server's messages are read loosely: an id counts in any letter case.
    session.idsInAnyCase = true;
    // Each message is told as it is read, each state true or false, and each step of the way out.
    session.log.received = "";
    session.log.init = "{0}";
    session.log.result = "{0}";
    session.log.exitUser = "{0}";
    session.log.socketStateFalse = "my state is False";
    session.log.waitingToClose = "Waiting for socket to close";
    session.log.closed = "Socket Closed";
    // Each stay away runs the check anew: a second minute away tells of the time-out again, and opens the
    // disconnection popup again; focus back looks at nothing.
    session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    session.background.repeatedLossRestarts = true;
    return session;
}

void BuildScene(Node& root) {
    const Cabinet cabinet = BuildCabinet(
        root,
        {.session = Link(),
         .sound = {.entries = {{"bg", "music", true, 0.45f, 1, "music"},
                               {"fp", "music", true, 0.45f, 1, "music"},
                               // No switch of the player's silences the side bars.
                               {"sidebar", "sidebar", true, 0.8f, 1, "sidebar"},
                               {"electric", "electric", true, 0.8f},
                               {"big", "big", false, 1, 1.2f}},
                   // A channel toggled while the game is away from the window is heard at once, and lost on the return.
                   .channelsHeardUnderMute = true,
                   .muteRestoresChannels = true,
                   // A resume is heard at once, though focus is still away.
                   .eachReportSetsMute = true},
         // Sound and music are switched in the settings popup.
         .interface = {.hud = {.showsLineBet = false, .hasSoundButton = false},
                       .lossHidesReconnection = true,
                       // A connect after an earlier one closes the disconnection popup as well.
                       .steadyClosesDisconnection = true,
                       .exitLocksPopups = false,
                       .onePopupAtATime = true,
                       // A host's focus message is heard without a line.
                       .logsFocusMessages = false},
         .orientation = {.animatesFirstLayout = true}});
    // The clock, the planet and the hourglass stand at the backdrop's edges.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop");
    SlotController& reels = SlotController::Build(cabinet);
    UIManager& ui = UIManager::Build(cabinet);
    root.Add<GameManager>(cabinet, reels, ui);
}

} // namespace Platform::Games::SL_JOQE
