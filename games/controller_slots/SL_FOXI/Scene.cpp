#include "Scene.h"

#include "GameManager.h"
#include "kit/session/HostFocus.h"

namespace Platform::Games::SL_FOXI {

static Node& BuildMascot(Node& board) {
    Node& mascot = board.AddChild("Mascot", {.at = {740, 40}});
    Picture(mascot, "Glow", {.size = {640, 640}, .sprite = "fx/glow", .color = Rgb(0xffb3f0, 0.55f)});
    Image& fox = Picture(mascot, "Fox", {.at = {0, 90}, .size = {380, 380}, .sprite = "mascot"});
    ImageAnimation::On(fox, Frames::Named("mascot"), true, true);
    Title(mascot, "Slogan",
          {.at = {0, -190}, .size = {370, 150}, .text = "THREE MOONS\nWIN FREE SPINS", .fontSize = 48});
    return mascot;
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
    const Cabinet cabinet =
        BuildCabinet(root, {.session = Link(),
                            .sound = {.entries = {{"bg", "music", true, 0.5f}, {"fbg", "music", true, 0.5f}}},
                            .interface = {.backdropSounds = true},
                            // The first layout, at the start, turns in over the transition as every later one does.
                            .orientation = {.ignoresEmptyText = true, .animatesFirstLayout = true}});
    FocusThrough(*cabinet.session, *cabinet.ui);
    FreeSpinController& freeSpins = root.Add<FreeSpinController>(cabinet, BuildMascot(*cabinet.board));
    DiamondTable diamondTable(*cabinet.board);
    SlotController& reels = SlotController::Build(cabinet);
    Picture(*cabinet.board, "Streak",
            {.size = {260, 70}, .sprite = "fx/spark", .fit = Fit::Stretch, .blend = Blend::Additive})
        .GetNode()
        .Add<ShineOverlayMover>(Vec2(-480, 378), Vec2(480, 378), 1.5f);
    WinAnimController& winAnim = WinAnimController::Build(*cabinet.celebrations, *cabinet.audio);
    root.Add<GameManager>(cabinet, reels, std::move(diamondTable), winAnim, freeSpins);
}

} // namespace Platform::Games::SL_FOXI
