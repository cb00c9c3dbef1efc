#include "Scene.h"

#include "GameManager.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_PEXU {

/// An older form of the link: only an expired session ends it, and only a host's message starts the background limit.
static CabinetOptions Options() {
    return {.session = {.entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .logsNotices = false,
                        // The link hears the init, the results, the pongs and the pushed balance alone: a sign-in
                        // elsewhere is not heard.
                        .hearsAnotherDevice = false,
                        .hearsJackpotSync = false,
                        // Each stay away runs the check anew, and tells of the time-out each time; focus back looks at
                        // nothing. A word of lost focus while away starts the minute over.
                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                        // The hand-off and the end of the way out are told; a pushed balance and the pings that
                        // give a silent server up not.
                        .log = {.missedPong = "",
                                .gaveUp = "",
                                .balanceSync = "",
                                // A request goes out without a word.
                                .sent = "",
                                // An expired session is handled as the socket's disconnect, and told with its warning.
                                .expiredAsDisconnect = true,
                                .handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}",
                                .closed = "Socket Closed"}},
            .blocksUntilInit = false,
            .sound = {.entries = {{"bg", "music", true, 0.5f}, {"FP", "music", true, 0.5f}},
                      .userMuteEndsForcedMute = true},
            // The back key goes on closing and opening the quit popup while the game is on its way out.
            .interface = {.hud = {.showsLineBet = false, .buttonsNameTheirAction = true},
                          .quitPopupAlwaysCloses = false,
                          .exitLocksPopups = false},
            // The first layout, at the start, turns in over the transition as every later one does.
            .orientation = {.appliedLog = "[OrientationChange] Layout {0}x{1} applied, landscape {2}, match {3:.4f}",
                            .animatesFirstLayout = true}};
}

static Node& BuildMascot(Node& board) {
    Node& mascot = board.AddChild("Mascot", {.at = {806, 60}});
    Picture(mascot, "Glow", {.at = {0, 70}, .size = {480, 480}, .sprite = "fx/glow", .color = Rgb(0xffd76a, 0.6f)});
    Image& lady = Picture(mascot, "Empress", {.at = {0, 70}, .size = {290, 290}});
    ImageAnimation::On(lady, Frames::Named("mascot"), true, true);
    Title(mascot, "Slogan",
          {.at = {0, -160}, .size = {280, 140}, .text = "GOLD IN A ROW\nSPINS A WHEEL", .fontSize = 38});
    return mascot;
}

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Options());
    // The red columns stand at the backdrop's edges.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop");
    cabinet.title->GetNode().SetPosition({30, 448});
    GameParts parts;
    parts.reels = SlotController::Build(cabinet);
    parts.banner = InARowBanner::Build(*cabinet.celebrations, *parts.reels, *cabinet.audio);
    parts.countUp = WinCountUp::Build(*cabinet.celebrations, *cabinet.audio);
    parts.wheels = root.Add<WheelController>(cabinet);
    parts.freeSpins = root.Add<FreeSpinController>(cabinet, BuildMascot(*cabinet.board));
    parts.autoSpinPanel = root.Add<AutoSpinPanelController>(cabinet.hud);
    parts.pages = root.Add<InfoPages>(*cabinet.ui);
    cabinet.hud.playerBalanceSecondary = parts.pages->balance;
    root.Add<GameManager>(cabinet, parts);
}

} // namespace Platform::Games::SL_PEXU
