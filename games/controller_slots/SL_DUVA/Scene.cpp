#include "Game.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_DUVA {
namespace {

SessionOptions Session() {
    // Only "Session expired" loses the link; the notices, the jackpots and a sign-in elsewhere are not listened to.
    SessionOptions session = StandardSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.errors = SocketErrors::Log;
    // The game is entered once, by its first init (see `SlotController::ReadInit`), which lifts the blocker; a later
    // hand-off connects anew and leaves it down.
    session.entering = Entering::ByGame;
    session.handOffShowsBlocker = false;
    session.keepsEmptyNameSpace = false;
    session.deafAfterBackground = false;
    session.logsNotices = false;
    session.hearsAnotherDevice = false;
    session.log.error = "[ERROR] Socket error: {0}";
    session.log.errorLevel = Log::Level::Error;
    session.log.errorAsDisconnect = false;
    session.log.authReceived = "[SocketIOManager] Received authentication data.";
    // A hand-off text that reads as no record is dropped without a word.
    session.log.invalidAuth = "";
    session.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    return session;
}

CabinetOptions Options() {
    return {
        .session = Session(),
        .orientation = {.ignoresEmptyText = true, .animatesFirstLayout = true},
        .audio = {.effects = {"bigwin", "win", "dot", "respin", "spin"},
                  .hasSoundsGroup = false,
                  .focus = FocusRule::FollowedBySound,
                  // The player's mute ends the silence of a lost focus, and is what its return keeps.
                  .switchesLiftMute = true},
        .title = std::string(gameTitle),
        .rules = {
            {"HOW IT PLAYS",
             "Up to three reels turn on one line. When every reel in play shows the same symbol it pays, and the more "
             "reels play, the more it pays; an empty reel pays nothing. The stake is the coin times the level."}}};
}

} // namespace

void BuildScene(Node& root) {
    const CabinetOptions options = Options();
    Cabinet cabinet = BuildCabinet(root, options);
    // The planet, the comet and the satellite stand at the backdrop's edges.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop");
    // What this game has not: the bet steps beside the spin, the offers, the lock, the side panels, the sound panel.
    for (const Ref<Button>& button : {cabinet.BetMaxbet, cabinet.hud.TotalBetMinus_Button,
                                      cabinet.hud.TotalBetPlus_Button, cabinet.SoundSettingButton})
        button->GetNode().SetActive(false);
    for (const Ref<Node>& node : {cabinet.bonusBoard, cabinet.Locked}) node->SetActive(false);
    for (const auto* panels : {&cabinet.lInfo1, &cabinet.lInfo2, &cabinet.RInfo1, &cabinet.RInfo2})
        for (const Ref<Image>& panel : *panels) panel->GetNode().SetActive(false);
    cabinet.hud.AutoSpinStop_Button->GetNode().SetX(cabinet.hud.TotalBetPlus_Button->GetNode().Position().x);
    // The menu closes up over the sound panel's place.
    CloseUpMenu(cabinet);

    Node& machine = *cabinet.MainSlotParent;
    Picture(machine, "Frame", {.size = {1180, 480}, .sprite = "frame"}).GetNode().SetAsFirstSibling();

    UIManager& ui = cabinet.popups->Add<UIManager>(*cabinet.popups, cabinet, options);
    SlotController& slots = cabinet.root->Add<SlotController>(cabinet, ui);
    ui.slotManager = slots;
    ui.Disabled_Color = Rgb(0x1b1530, 0.9f);
    ui.Win_Color = Rgb(0x7dffb0);
    // Behind each reel its plate, which the bet window darkens and a win lights.
    for (int reel = 0; reel < 3; reel++) {
        Image& back =
            Picture(*cabinet.reelArea, fmt::format("Plate{}", reel),
                    {.at = {slots.reels[reel].window->Position().x, 0}, .size = {330, 370}, .sprite = "plate"});
        back.GetNode().SetAsFirstSibling();
        ui.Slots_image[reel] = back;
    }
    for (int symbol = 0; symbol < 6; symbol++) {
        slots.Symbols[symbol] = Frames::Named(fmt::format("anim-{}", symbol + 1)).textureArray;
        slots.RedSymbols[symbol] = Frames::Named(fmt::format("red-anim-{}", symbol + 1)).textureArray;
    }
}

} // namespace Platform::Games::SL_DUVA
