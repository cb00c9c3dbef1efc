#include "Scene.h"

#include "GameManager.h"
#include "kit/ack_slot/AckSession.h"
#include "kit/ack_slot/Settings.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_YOTR {

static SessionOptions Link() {
    // The server's "ExitUser" closes the socket and leaves the game on screen; the unanswered pings tell the player.
    SessionOptions session = Ack::AckSession({.authGameId = "SL-YOTR", .exitUser = ExitUser::DropLink});
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // Each init's game data and each spin's result are told as they are read; neither the background's limit nor the
    // way out is.
    session.log.initGameData = "init data{0}";
    session.log.result = "result data{0}";
    session.log.resultIds = {"ResultData"};
    session.log.backgroundTimeout = "";
    session.log.closing = "";
    return session;
}

void BuildScene(Node& root) {
    const Cabinet cabinet = BuildCabinet(
        root, {.session = Link(),
               .sound = {.entries = {{"bg", "music", true, 0.45f, 1, "music"},
                                     {"reelspin", "spin", true, 0.6f},
                                     {"gamblespin", "spin", true, 0.7f},
                                     // The held reel's glow answers to the mute alone, not to the switches.
                                     {"glow", "glow", true, 0.8f, 1, "glow"},
                                     {"win", "wins", false, 1, 1.5f},
                                     {"gamblewin", "wins"},
                                     // The spin's click and every other button's are one source: a click cuts the last.
                                     {"spin", "clicks"},
                                     {"button", "clicks"}},
                         // A channel toggled while the game is away from the window is heard at once, and kept.
                         .channelsHeardUnderMute = true},
               .interface = {.hud = {.labelsSoundButton = true},
                             .lossHidesReconnection = true,
                             // A connect after an earlier one closes the disconnection popup as well.
                             .steadyClosesDisconnection = true,
                             // The back key still closes the quit popup on the way out.
                             .exitLocksCloseByName = false,
                             .onePopupAtATime = true,
                             .quitNoClosesOverLoss = false,
                             .wakeClickLine = "Called The Game...",
                             // A host's focus message is heard without a line.
                             .logsFocusMessages = false,
                             // A focus message while minimized leaves the game away until it is restored.
                             .focusMessageKeepsPause = true},
               .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1.0f, .animatesFirstLayout = true}});
    // The castle, the bat and the moon stand at the backdrop's edges.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop");
    SlotController& reels = SlotController::Build(cabinet);
    PaylineController& paylines = PaylineController::Build(reels.GetNode(), {224, 212}, -608);
    Messages messages = Messages::Build(*cabinet.board, cabinet.ui->Holder());
    WinPopup& winPopup = WinPopup::Build(*cabinet.celebrations, *cabinet.ui);
    GamblePanel gamble = GamblePanel::Build(*cabinet.celebrations, *cabinet.board);
    // A preset only chooses the count, which START plays.
    Controller::AutoSpinPopup& autoSpin = Controller::AutoSpinPopup::Build(
        cabinet.ui->Holder(), {.autoOptions = {15, 20, 25, 30, 40, 100},
                               .presetPress = PresetPress::Chooses,
                               .autoSpinCounter = 15,
                               .showsCost = true,
                               .startSound = "spin",
                               .look = {.size = {900, 640},
                                        .heading = {.at = {0, 200}, .size = {700, 80}, .fontSize = 64},
                                        .presetsTop = -50,
                                        .presetPitch = {128, 0},
                                        .preset = {.size = {116, 64}, .color = Rgb(0x4c1d95)},
                                        .count = {.at = {0, 70}, .size = {260, 110}, .fontSize = 92},
                                        .down = {.at = {-200, 70}, .size = {84, 84}},
                                        .up = {.at = {200, 70}, .size = {84, 84}},
                                        .costCaption = {.at = {-130, -140}, .size = {240, 44}, .fontSize = 30},
                                        .cost = {.at = {90, -140}, .size = {260, 56}, .fontSize = 46},
                                        .costAsTitle = true,
                                        .start = {.at = {120, -210}, .size = {240, 80}, .color = Rgb(0x15803d)},
                                        .close = {.at = {-150, -210}, .size = {220, 80}, .color = Rgb(0x3f3f46)}}});
    // The settings go with the bar's controls, off while the reels turn.
    Ack::Settings::Build(*cabinet.board, *cabinet.ui, *cabinet.audio, {.lockedWith = cabinet.hud.SlotStart_Button});
    root.Add<GameManager>(cabinet, reels, paylines, std::move(messages), winPopup, std::move(gamble), autoSpin);
}

} // namespace Platform::Games::SL_YOTR
