#include "Scene.h"

#include "GameManager.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_RG {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{.audio = Slot::StandardAudio({{"win-count", {"count"}, Cue::Kind::Loop},
                                                              {"after-win", {"coin"}},
                                                              {"total-win", {"fanfare"}},
                                                              {"take", {"click"}},
                                                              {"inferno-landing", {"reveal"}},
                                                              {"bonus-landing", {"scatter"}},
                                                              {"line-replay", {"tick"}},
                                                              {"free-spins-music", {}, Cue::Kind::Music}}),
                                .layout = {.portraitBoard = {.at = {0, -112}, .scale = 0.76f}},
                                // The spin button stays usable, held too, while the settings panel stands open.
                                .ui = {.settingsBackdropUnderControls = true,
                                       .readsFullscreen = true,
                                       // Each report of full screen, the launcher's or the host's, is logged,
                                       // the window's own as the game starts too.
                                       .logsFullscreen = true,
                                       .reportsFullscreenAtStart = true,
                                       // The rules and the guide open again where they were left.
                                       .pagesRewind = false,
                                       .pagesOfDesignHeight = true,
                                       // A hold while the autoplay panel stands open neither sounds nor slides it in
                                       // again, nor does a second close while it slides away.
                                       .autoPlayPanelOnce = true,
                                       .sounds = {.speed = "button",
                                                  .autoPlaySelect = "",
                                                  .soundPanelOpen = "button",
                                                  .pageClose = "popup",
                                                  .autoPlayClose = "autoplay-open",
                                                  .autoPlayHold = "",
                                                  .menuOverAutoPlay = "autoplay-open",
                                                  .stop = "button",
                                                  .symbolTap = "button",
                                                  .jackpotOpen = "button"}},
                                .card = {.xSpacing = 160, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.session.checksHandOff = false;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.repeatedHandOff = RepeatedHandOff::SameLogin;
    options.session.connectTimeout = 3;
    options.session.entering = Entering::EveryInit;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    options.session.background = {.source = FocusSource::HostMessage,
                                  .limit = 60,
                                  .clock = TimeBase::Game,
                                  .toldAtEveryCheck = true,
                                  .repeatedLossRestarts = true};
    options.session.exitWait = 0.5;
    options.session.log.authReceived = "[SocketIO] Auth received";
    options.session.log.newHandOff = renewedLinkLine;
    options.session.log.backgroundTimeout = "[SOCKET] Background timeout — closing connection";
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

StripOptions ReelLook() {
    return {.rowCount = 4,
            .size = {1230, 724},
            .symbolShare = 0.85f,
            .wins = {.lineLoopCount = 1,
                     // The frames come on once the boxes have stood a moment.
                     .coversAfterBoxDelay = true,
                     // Beside the win's count-up the frames step with its progress.
                     .framesFollowCountUp = true,
                     .amountCell = AmountCell::Rightmost,
                     .lineAmountPops = false,
                     .phaseOneCue = "",
                     // The first phase goes unlogged.
                     .logsPhaseOne = false,
                     .lineCue = "line-replay",
                     .winBoxSprites = {"win-box", "win-box-ember", "win-box-ice"}}};
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    Slot::StandardGuide(*client.guide);
    Node& lines = *client.ui->hud.totalLineCountText->GetNode().Parent();
    Title(lines, "Caption",
          {.at = {0, -34}, .size = {180, 32}, .text = "LINES", .fontSize = 26, .color = Color::White});
    OCController& layout = *client.layout;
    Node& stage = *client.board->Parent();

    Picture(*client.board, "Frame", {.size = {1310, 806}, .sprite = "frame"});
    StripOptions look = ReelLook();
    look.wins.formatAmount = FormatWinDigits;
    Reels& reels = StripReels::Build<Reels>(*client.board, *client.audio, look);

    Node& leftColumn =
        layout.ShowIn(LayoutKind::Landscape, client.scenery->AddChild("JackpotColumn", {.at = {-812, 2}}));
    Node& portraitTable =
        layout.ShowIn(LayoutKind::Portrait, client.scenery->AddChild("JackpotStrip", {.at = {0, 296}}));
    JackpotBoard& jackpots = root.Add<JackpotBoard>(leftColumn, portraitTable);
    Node& rightColumn = layout.ShowIn(LayoutKind::Landscape, client.scenery->AddChild("SideColumn", {.at = {812, 30}}));
    Node& countSpot = layout.ShowIn(LayoutKind::Portrait, stage.AddChild("FreeSpinCountSpot", {.at = {0, 770}}));
    // Over the logo and the controls, but under the features, the panels, the celebrations and the popups.
    countSpot.SetSiblingIndex(client.features->SiblingIndex());
    SidePanel& side = root.Add<SidePanel>(client, rightColumn, countSpot);
    // The garnet and the flame, and the free spins' garnets, stand at their backdrops' edges, beyond the jackpot table
    // and the side panel, in a window as wide as 1534x720; a narrower one, whose columns would cover them, shows the
    // backdrops without them.
    constexpr float sceneryAspect = 2.13f;
    EdgeScenery::OnStage(stage, sceneryAspect);
    Image& freeBackdrop = (*client.scenery)["FreeSpinBackdrop"]["Backdrop"].Require<Image>();
    freeBackdrop.GetNode().Add<EdgeScenery>(freeBackdrop, "backdrop-free", "bare-backdrop-free", sceneryAspect);
    // The total comes up under the paytable and the guide: a page opened before it stays over it, its back in reach,
    // and the total's take waits for it to close.
    Node& pages = *client.ui->panels->rules.panel->Parent();
    Node& totalLayer = Group(stage, "TotalWinLayer");
    totalLayer.SetSiblingIndex(pages.SiblingIndex());
    TotalWinPopup& totalWin = TotalWinPopup::Build(totalLayer, *client.audio, *client.orientation);
    totalWin.rulesPanel = client.ui->panels->rules.panel;

    // The way out waits half a second behind the loading popup.
    client.popups->ShowLoadingOn(client.popups->onLeave);

    Interface& interface = root.Add<Interface>(client, side, jackpots, totalWin);
    FreeSpinScreens& screens = root.Add<FreeSpinScreens>(interface, *client.celebrations,
                                                         [reels = Ref(reels)] { reels->FadeBonusReelOutlines(); });
    root.Add<GameManager>(client, reels, interface, screens, Paytable(*client.rules));
}

} // namespace Platform::Games::SL_RG
