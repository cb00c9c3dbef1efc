#include "Scene.h"

#include "GameManager.h"
#include "GlowPulse.h"
#include "kit/session/HostFocus.h"

namespace Platform::Games::SL_GAVO {

static void DressSpinButton(const Hud& hud) {
    Node& spin = hud.SlotStart_Button->GetNode();
    Image& glow = Picture(*hud.centre, "SpinGlow",
                          {.at = spin.Position(), .size = {480, 480}, .sprite = "fx/glow", .color = Rgb(0x7dffb0, 0)});
    glow.GetNode().SetAsFirstSibling();
    glow.GetNode().Add<GlowPulse>(glow, *hud.SlotStart_Button);
    const TextStyle small{.font = Font::Bold, .size = 22, .outline = {0.1f}};
    Text(*hud.centre, "HoldHint", {.at = spin.Position() + Vec2(0, 146), .text = "HOLD FOR AUTO", .style = small});
}

/// A silent server is given up with the disconnection popup alone: neither the misses nor the give-up are logged.
static SessionOptions Link() {
    SessionOptions session = StandardSession();
    session.log.missedPong = "";
    session.log.gaveUp = "";
    // A request goes out without a word.
    session.log.sent = "";
    // The link hears the init, the results, the pongs and the pushed balance alone: a sign-in elsewhere is not heard.
    session.hearsAnotherDevice = false;
    // The window's focus and pause reach the interface manager, which logs them and silences or sounds the game as
    // it tells the session.
    session.background.source = FocusSource::ApplicationViaGame;
    return session;
}

void BuildScene(Node& root) {
    const Cabinet cabinet = BuildCabinet(
        root, {.session = Link(),
               .sound = {.entries = {{.type = "reelspin", .loop = true, .volume = 0.6f}}, .startupType = ""},
               .interface = {.hud = {.showsLineBet = false, .hasAutoSpinButton = false},
                             .buttonSound = "uibutton",
                             .lossHidesReconnection = true,
                             .backdropSounds = true},
               // The first layout, at the start, turns in over the transition as every later one does.
               .orientation = {.ignoresEmptyText = true,
                               .appliedLog = "[OrientationChange] Layout {0}x{1} applied, landscape {2}, match {3:.4f}",
                               .animatesFirstLayout = true}});
    FocusThrough(*cabinet.session, *cabinet.ui);
    cabinet.title->GetNode().SetPosition({reelsAt.x, 446});
    DressSpinButton(cabinet.hud);
    TournamentController& tournament = TournamentController::Build(*cabinet.board);
    SlotController& reels = SlotController::Build(cabinet);
    root.Add<GameManager>(cabinet, reels, root.Add<WinPanel>(cabinet), tournament);
}

} // namespace Platform::Games::SL_GAVO
