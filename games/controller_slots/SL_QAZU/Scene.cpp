#include "Scene.h"

#include "GameManager.h"
#include "kit/ack_slot/AckSession.h"
#include "kit/ack_slot/Settings.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_QAZU {

static SessionOptions Link() {
    SessionOptions session = Ack::AckSession({.authGameId = "SL-QAZU",
                                              .exitUser = ExitUser::LeaveGame,
                                              .focus = FocusSource::HostMessage,
                                              .backgroundClock = TimeBase::Game,
                                              .exitClock = TimeBase::Game});
    // A namespace handed over is joined as it stands, one of blanks too.
    session.trimsNameSpace = false;
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The way out is not told.
    session.log.closing = "";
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
                               {"spin", "spin"},
                               {"shoot", "shoot"},
                               {"blast", "blast"},
                               {"pull", "pull"},
                               {"win", "wins", false, 0.8f},
                               {"bigwin", "wins"},
                               {"megawin", "wins"}},
                   // A channel toggled while the game is away from the window is heard at once, and lost on the return.
                   .channelsHeardUnderMute = true,
                   .muteRestoresChannels = true,
                   // A resume is heard at once, though focus is still away.
                   .eachReportSetsMute = true},
         // Sound and music are switched in the settings popup.
         .interface = {.hud = {.hasSoundButton = false},
                       // A connect after an earlier one closes the disconnection popup as well.
                       .steadyClosesDisconnection = true,
                       .quitPopupSounds = true,
                       .soundsOffHoldFocusMute = true,
                       .exitLocksPopups = false,
                       // The notices' OK only closes the low-balance popup, or leaves the game.
                       .noticesClick = false,
                       // A host's focus message is heard without a line.
                       .logsFocusMessages = false},
         .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1.0f, .animatesFirstLayout = true}});
    // The planet and the satellite stand at the backdrop's edges, and the saucer, the alien and the comet at the free
    // plays'.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop").Also("backdrop-free", "bare-backdrop-free");
    Reel_Controller& reels = Reel_Controller::Build(cabinet);
    Node& board = reels.GetNode();
    Payline_controller& paylines = Payline_controller::Build(board, {});
    UFO_controller& saucers = UFO_controller::Build(*cabinet.board);
    // Popups stay open together, and any close takes the backdrop from those still up, unless the disconnection popup
    // shows; the next to open brings it back.
    cabinet.ui->closingHidesBackdrop = true;
    Interface& face = Interface::Build(cabinet, reels.ReelFrame());
    // The settings go with the bar's controls, off while the symbols fall.
    Ack::Settings::Build(*cabinet.board, *cabinet.ui, *cabinet.audio,
                         {.closeColor = Rgb(0x134e4a), .lockedWith = cabinet.hud.paytable_Button});
    root.Add<Slot_Manager>(cabinet, reels, saucers, paylines, face);
}

} // namespace Platform::Games::SL_QAZU
