#include "Scene.h"

#include "GameManager.h"
#include "kit/ack_slot/AckSession.h"
#include "kit/ack_slot/Settings.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_KOZU {

static SessionOptions Link() {
    // The server's "ExitUser" closes the socket and leaves the game on screen; the unanswered pings tell the player.
    SessionOptions session = Ack::AckSession({.entering = Entering::EveryInit,
                                              .exitUser = ExitUser::DropLink,
                                              .focus = FocusSource::HostMessage,
                                              .backgroundClock = TimeBase::Game,
                                              .exitClock = TimeBase::Game});
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // An answer comes with its text alone, and the way out ends with a line of its own.
    session.log.receivedAnswer = "{0}";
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
        root, {.session = Link(),
               .sound = {.entries = {{"bg", "music", true, 0.45f, 1, "music"},
                                     {"bonus", "music", true, 0.45f, 1, "music"},
                                     {"spinstop", "stops", false, 0.7f},
                                     {"smallwin", "wins"},
                                     {"bigwin", "wins", false, 1, 1.2f},
                                     {"bytheorder", "winning"},
                                     // The spin's click and every other button's are one source: a click cuts the last.
                                     {"spin", "clicks"},
                                     {"button", "clicks"}},
                         // A channel toggled while the game is away from the window is heard at once, and kept.
                         .channelsHeardUnderMute = true,
                         // A resume is heard at once, though focus is still away.
                         .eachReportSetsMute = true},
               // Sound and music are switched in the settings popup.
               .interface = {.hud = {.showsLineBet = false, .hasSoundButton = false},
                             .lossHidesReconnection = true,
                             // A connect after an earlier one closes the disconnection popup as well.
                             .steadyClosesDisconnection = true,
                             // The back key's close of the quit popup clicks, as the link's return closing its popups
                             // does.
                             .namedClosesSound = true,
                             // The back key still closes the quit popup on the way out, with its click.
                             .exitLocksCloseByName = false,
                             .onePopupAtATime = true,
                             .quitNoClosesOverLoss = false,
                             .wakeClickLine = "Called The Game..."},
               .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1.0f, .animatesFirstLayout = true}});
    // The tree, the storm cloud and the blackbird stand at the backdrop's edges.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop");
    KozuFlags& flags = root.Add<KozuFlags>();
    SlotController& reels = SlotController::Build(cabinet, flags);
    PaylineController& paylines = PaylineController::Build(reels.GetNode());
    Jackpots jackpots = Jackpots::Build(*cabinet.board);
    WinPopup& winPopup = WinPopup::Build(*cabinet.celebrations, *cabinet.ui);
    FreeSpinUi& freeSpins = FreeSpinUi::Build(*cabinet.panels, *cabinet.ui, *cabinet.audio, cabinet.hud);
    BetPopup bets = BetPopup::Build(*cabinet.ui, *cabinet.hud.centre);
    // The bet is chosen from its popup.
    cabinet.hud.TotalBetMinus_Button->GetNode().SetActive(false);
    cabinet.hud.TotalBetPlus_Button->GetNode().SetActive(false);
    freeSpins.gameButtonPanel = {Ref<Node>(*cabinet.hud.totalBet_text->GetNode().Parent()), bets.betButton->GetNode()};
    // A preset starts that many spins at once.
    Controller::AutoSpinPopup& autoSpin = Controller::AutoSpinPopup::Build(
        cabinet.ui->Holder(), {.autoOptions = {15, 20, 25, 30, 40, 100},
                               .autoSpinCounter = 1,
                               .startSound = "spin",
                               .look = {.size = {900, 600},
                                        .heading = {.at = {0, 200}, .size = {700, 80}, .fontSize = 64},
                                        .presetsTop = 80,
                                        .presetPitch = {128, 0},
                                        .preset = {.size = {116, 70}, .color = Rgb(0x1e3a8a)},
                                        .count = {.at = {0, -50}, .size = {260, 110}, .fontSize = 92},
                                        .down = {.at = {-200, -50}, .size = {84, 84}},
                                        .up = {.at = {200, -50}, .size = {84, 84}},
                                        .start = {.at = {130, -200}, .size = {240, 80}, .color = Rgb(0x0f766e)},
                                        .close = {.at = {-150, -200}, .size = {220, 80}, .color = Rgb(0x334155)}}});
    const Ack::Settings& settings = Ack::Settings::Build(*cabinet.board, *cabinet.ui, *cabinet.audio,
                                                         {.buttonAt = {880, 478}, .closeColor = Rgb(0x334155)});
    LoadingText& loading = LoadingText::Build(*cabinet.panels);
    cabinet.session->OnGameEntered.Add(&loading, [&loading] { loading.Hide(); });
    // The bar's buttons and the popups' choices sink a little while they are pressed.
    std::vector<Ref<Button>> sinking{cabinet.hud.SlotStart_Button, cabinet.hud.StopSpin_Button,
                                     cabinet.hud.AutoSpin_Button,  cabinet.hud.AutoSpinStop_Button,
                                     cabinet.hud.TurboON_Button,   cabinet.hud.TurboOFF_Button,
                                     cabinet.hud.paytable_Button,  cabinet.hud.GameExit_Button,
                                     autoSpin.AutoSpin_Button,     autoSpin.autoSpinUp,
                                     autoSpin.autoSpinDown};
    std::ranges::copy(bets.betValueButtons, std::back_inserter(sinking));
    std::ranges::copy(autoSpin.AutoSpinOptions_Button, std::back_inserter(sinking));
    sinking.push_back(settings.Settings_Button);
    for (const Ref<Button>& button : sinking) ButtonAnimation(*button);
    root.Add<GameManager>(cabinet, reels, paylines, flags, std::move(bets), std::move(jackpots), winPopup, freeSpins,
                          autoSpin, *settings.Settings_Button);
}

} // namespace Platform::Games::SL_KOZU
