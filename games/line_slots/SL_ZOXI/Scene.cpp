#include "Scene.h"

#include "CoveSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_ZOXI {
namespace {

using Id = CoveSlot::SymbolId;

SlotOptions Rules() {
    // The stake covers every line of the init.
    return {.Lines = 0,
            .openingBalanceFormat = "F2",
            .clearedWinFormat = "F2",
            // A later init's line table gives a win's cells and the lines drawn for it; the line buttons and the lines
            // that they show keep the first's.
            .laterInitLines = LaterInitLines::WinLines,
            .payload = SpinPayload::SentDeta,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // The spin button sounds as it is pressed, and the rounds of auto spin and free spins in silence.
            .spinSoundOnPressOnly = true,
            // Back in front with no spin under way, the lines' win sound stops.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            // A spin refused for the balance gives the buttons back at once, in auto spin too.
            .refusalLock = 0,
            // Turbo and free spins hold the reels a tenth of a second past the answer, as a plain spin's first wait.
            .hold = {.hurried = 0.1f},
            .restSeconds = 0.1f,
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            .featureSymbols = {.jackpot = Id::jackpot,
                               .scatter = Id::scatter,
                               .bonus = Id::bonus,
                               .freeSpin = Id::freeSpin,
                               .bonusOnTrigger = true},
            .tiers = {5, 10, 15},
            .jackpotSkipsTiers = true,
            .pauseAfterWin = 0.5f,
            .pauseAfterLoss = 0.2f,
            // Auto spin's pause is chosen as the reels stop, before the chests can change the round's win.
            .pauseFollowsSpinWin = true,
            // Auto spin's stop ends it without a click.
            .autoStopClicks = false,
            .freeSpinPause = 0.2f,
            // Each spin logs its bet index before the request.
            .spinLog = "{}"};
}

// Dusk over the cove: violet water, coral light and a rim of moon-pale shell.
Theme Dusk() {
    return FramedTheme({.accent = Rgb(0xfb7185),
                        .dark = Rgb(0x1e1033),
                        .rimTop = Rgb(0xfde7f3),
                        .rimBottom = Rgb(0x9d4e8f),
                        .roundTop = Rgb(0x7c3a8c),
                        .roundBottom = Rgb(0x2a1240),
                        .titleBottom = Rgb(0xfda4af),
                        .caption = Rgb(0xfbcfe8),
                        .panelRadius = 26,
                        .buttonRadius = 22});
}

/// Each init is logged as it came, as it is read and, the first, once more as the game is set up.
SessionLog CoveLog() {
    SessionLog log = EchoedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.receivedAnswer = "";
    log.firstInit = "{0}";
    // The first init of the session, not again after a later hand-off.
    log.firstInitOnlyOnce = true;
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    return log;
}

CabinetOptions Cove() {
    using enum Kit::Cue::Kind;
    return {.theme = Dusk(),
            // The oyster, the scallop and the starfish stand at the backdrop's edges, the moon and the sea arch behind
            // them.
            .bareBackdrop = "bare-backdrop",
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .log = CoveLog()},
            .orientation = sizeLoggedQuickTurnFromStart,
            .cues = {{"drum", {"tension"}, Cut, "wl"}},
            // A switch pressed while the game is muted in the background is heard at once for its own sounds, and
            // stands after the return; the other sounds stay silent until then.
            .switchesHeardUnderMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            // A popup that opens closes the one that was up.
            .interface = {.conflicts = PopupConflicts::Current,
                          // While the disconnection popup shows nothing closes: it and what came over it stay, and
                          // each close held back still clicks. A win popup stays up too, its amount emptied.
                          .lostHoldsPopups = true,
                          .heldCloseClicks = true,
                          .logsWake = true,
                          .about = "Twenty lines along a cove at dusk, all of them staked on every spin. Three pearls "
                                   "open the tide's chests, corals on the reels award free spins, and holding SPIN "
                                   "for two seconds starts auto spin.",
                          .winPopup = {.closeHidesBackdrop = true,
                                       .plainEnds = true,
                                       .heldCloseEmpties = true,
                                       .timedCloseAmount = ""},
                          // It opens and closes with the click of the other popups.
                          .freeSpinPopup = {.seconds = 1.2f,
                                            .clicks = true,
                                            .awardText = " you Have bee Awarded + {0} Free spins",
                                            .retriggerText = " you Have bee Awarded extra + {0} Free spins"}}};
}

constexpr Vec2 linesAt{775, -452};

// At the right, clear of the bar in every shape of window, its about, paytable and settings rising 150, 300 and 450
// above it. It clicks as it opens, and closes in silence.
void BuildMenu(Cabinet& cabinet) {
    UIManager& ui = *cabinet.ui;
    Menu& menu = ui.AddEmptyMenu(*cabinet.game, {Anchor::BottomRight, {-40, 330}, {92, 92}}, {0, 150});
    menu.closeClicks = false;
    ui.Opens(menu.AddItem("About", "circle-help"), (*ui.SettingsPopup_Object->Parent())["AboutPopup"]);
    ui.Opens(menu.AddItem("Paytable", "info"), *ui.PaytablePopup_Object);
    ui.Opens(menu.AddItem("Settings", "settings"), *ui.SettingsPopup_Object);
}

Label& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    ControlLayout layout{.turbo = ControlLayout::Below(505, {190, 92}),
                         .freeSpins = {Anchor::Center, {-830, 30}, {190, 190}},
                         .plate = PanelSlab(game),
                         .spinStyle = PanelSpin(game, Rgb(0xe11d48)),
                         .tintsTurbo = false};
    cabinet.controls = BuildControls(game, layout);
    BuildMenu(cabinet);
    cabinet.ui->AddExitButton(game);
    return Readout(game, "LineCount",
                   {.at = linesAt, .size = {150, 108}, .caption = "LINES", .text = "20", .plate = PanelSlab(game)});
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .pageButtons = true});
    paytable.AddPays(pages.Page(0), 0, Id::bonus, {.cell = {320, 176}, .columns = 4, .spacing = {16, 18}});
    paytable.AddSpecials(pages.Page(1), {.cell = {720, 170}, .columns = 2, .spacing = {30, 24}}, Id::bonus,
                         {"BONUS", "WILD", "SCATTER", "FREESPIN", "JACKPOT"});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Cove();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // A popup that closes takes the backdrop with it, also from under one shown beside it, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Fireflies", {.at = {0, -200}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 4,
                                        .life = 9,
                                        .area = {2200, 900},
                                        .direction = {60, 120},
                                        .speed = {10, 30},
                                        .size = {14, 34},
                                        .colors = {Rgb(0xfde68a, 0.5f), Rgb(0xfda4af, 0.4f)},
                                        .prewarm = true});
    // A cell's animator keeps the speed it was built with: each frame stands for the symbol's frames over 120 of a
    // second.
    // Each pass of a turning strip sets off fast and slows into its end, as a tween does by default.
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xfda4af), Rgb(0xfde68a), Rgb(0x99f6e4), Rgb(0xc4b5fd)}},
        {.count = 20,
         .size = {56, 48},
         .radius = 14,
         .enterLog = "run on pointer enter",
         .exitLog = "run on pointer exit",
         .downLog = "run on pointer down",
         .upLog = "run on pointer up"});
    AddTitle(*cabinet.game);
    Label& linesText = BuildHud(cabinet);
    LineChooser& lines = LineChooser::Build(cabinet, linesText, linesAt);
    BuildPaytable(cabinet);
    CoveSlot& slot = root.Add<CoveSlot>(cabinet, Rules(), lines);
    // Holding SPIN for two seconds starts auto spin.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      2.0f, /*logsEdges=*/true);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_ZOXI
