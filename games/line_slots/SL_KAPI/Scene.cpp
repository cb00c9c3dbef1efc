#include "Scene.h"

#include "FestivalSlot.h"
#include "FreeSpinLights.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_KAPI {
namespace {

SlotOptions Rules() {
    return {.Lines = 9,
            .moneyFormat = "F2",
            .clearedWinFormat = "F2",
            // Max bet leaves the paytable's amounts at the bet before, until the next bet button.
            .maxBetRefreshesPays = false,
            .initialMatrix = {{4, 4, 9, 4, 4}, {9, 9, 9, 9, 6}, {5, 6, 6, 6, 5}},
            // Turbo and free spins wait a tenth and then land as the stop button does.
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            .featureSymbols = {.freeSpin = drum},
            .tiers = {5, 10, 15},
            // Auto spin's stop ends it without a click.
            .autoStopClicks = false,
            .logsFreeSpinAward = true,
            .freeSpinsLeftText = "{}/{}"};
}

// A summer night at the shrine: indigo sky, vermilion lacquer and lantern gold.
Theme Lacquer() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x120c2c),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0xb45309),
                        .roundTop = Rgb(0xdc2626),
                        .roundBottom = Rgb(0x7f1d1d),
                        .titleBottom = Rgb(0xf97316),
                        .caption = Rgb(0xfecaca),
                        .panelRadius = 30,
                        .buttonRadius = 30,
                        .rimWidth = 6});
}

/// Each message is logged as it came and as it is read, the first init and each answer once more; the link is set up
/// without a word but for its namespace.
SessionLog FestivalLog() {
    SessionLog log = EchoedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.firstInit = "{0}";
    // The first init of the session, not again after a later hand-off.
    log.firstInitOnlyOnce = true;
    log.resultAgain = "{0}";
    // The server's "ExitUser" is told as it reads, as every message.
    log.exitUser = "{0}";
    log.handOff = handOffLine;
    // The hand-off is logged without its text, which holds the token.
    log.authReceived = "Received data: ";
    log.setup = "";
    return log;
}

CabinetOptions Festival() {
    return {.theme = Lacquer(),
            // The lantern, the crescent moon and the cherry blossom stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .messageEvents = {"message", "game:init", "result"},
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        .log = FestivalLog()},
            // A slider moved while the game is in the background is heard at once for its own group, and stands after
            // the return; the other groups stay silent until then.
            .switchesHeardUnderMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            // Popups open over each other: nothing gives way.
            .interface = {.conflicts = PopupConflicts::None,
                          .volumeSliders = true,
                          // The way out logs each press on its way.
                          .logsWayOut = true,
                          .logsWake = true,
                          .about =
                              "Nine lines under the lanterns of a summer festival, all staked on every spin. A drum "
                              "sets the next reel ringing; drums on the reels award free spins, and holding SPIN "
                              "for two seconds starts auto spin.",
                          // The tier's picture throbs for two seconds as the popup opens; its close, at its time or
                          // skipped, takes the backdrop as the other popups' closes do.
                          .winPopup = {.countSeconds = 2.3f,
                                       .closeSeconds = 3.3f,
                                       .closeHidesBackdrop = true,
                                       .shower = "petal",
                                       .picturePunch = {{.scale = 0.5f, .seconds = 2, .vibrato = 3}}}}};
}

// The amounts and bets run along a lacquered rail at the foot; the spin stands at the right over turbo, far enough in
// that its hold hint, wider than the button, stays whole in a 4:3 window.
void BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    Shape rail = ThemeOf(game).panel;
    rail.fill = Gradient::Vertical(Rgb(0x3b0d0d, 0.95f), Rgb(0x1a0610, 0.95f));
    using Place = Kit::Place;
    cabinet.controls = BuildControls(game, {.balance = ControlLayout::Below(-650, {300, 108}),
                                            .lineBet = ControlLayout::Below(-395, {160, 108}),
                                            .totalBet = ControlLayout::Below(-130, {190, 108}),
                                            .win = {Anchor::Center, {390, -435}, {320, 150}},
                                            .spin = {Anchor::Center, {820, -180}, {210, 210}},
                                            .maxBet = ControlLayout::Below(112, {84, 84}),
                                            .turbo = ControlLayout::Below(820, {200, 92}),
                                            .freeSpins = Place{Anchor::Center, {-640, 444}, {290, 112}},
                                            .plate = rail,
                                            .spinStyle = ButtonStyle::Main(Rgb(0xdc2626)),
                                            .holdsForAutoSpin = true,
                                            .autoStopTakesSpin = true});
    // The win's label says what it is itself, on two lines, which stay on the plate at the height of their pulse.
    Node& win = game["Win"];
    win["Caption"].SetActive(false);
    Node& value = cabinet.controls.TotalWin_text->GetNode();
    value.SetY(0);
    value.SetHeight((win.Size().y - 12) / Rules().winPulseScale);
    cabinet.ui->AddMenu(game, {Anchor::TopRight, {-40, -32}, {92, 92}}, {0, -125});
    cabinet.ui->AddExitButton(game);
}

void BuildPaytable(Paytable& paytable) {
    paytable.breaksFirst = true;
    paytable.AddPays(paytable.GetNode(), 0, drum,
                     {.anchor = Anchor::Top, .cell = {350, 210}, .columns = 4, .spacing = {24, 36}});
    paytable.AddSpecials(paytable.GetNode(), {.anchor = Anchor::Bottom, .cell = {720, 190}, .columns = 2},
                         {{"FREESPIN", drum}, {"WILD", wild}});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Festival();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
    options.orientation.animatesFirstLayout = true;
    Cabinet cabinet = BuildCabinet(root, options);
    cabinet.game->AddChild("Fireflies", {.at = {0, -100}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 3,
                                        .life = 10,
                                        .area = {2200, 900},
                                        .direction = {70, 110},
                                        .speed = {8, 24},
                                        .size = {12, 30},
                                        .colors = {Rgb(0xfde68a, 0.5f), Rgb(0xfca5a5, 0.4f)},
                                        .prewarm = true});
    // A symbol's frames play faster the more of them there are.
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOfFrames = [](int frames) { return float(std::max(frames - 10, 1)); }},
                        .motion = {.loopEase = Ease::OutQuad, .landingSeconds = 0.2f}});
    // One colour for each of the nine lines.
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels,
                                 {.colors = {Rgb(0xfde047), Rgb(0xf87171), Rgb(0x4ade80), Rgb(0x60a5fa), Rgb(0xf472b6),
                                             Rgb(0xfb923c), Rgb(0x2dd4bf), Rgb(0xc084fc), Rgb(0xf5f5f4)}},
                                 {.count = 9, .size = {60, 56}});
    ReelOverlays& rings = ReelOverlays::Build(*cabinet.reels, {.picture = "ring", .grow = {40, 40}});
    AddTitle(*cabinet.game);
    BuildHud(cabinet);
    FreeSpinLights::Build(*cabinet.controls.FSBoard_Object, *cabinet.reels);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    BuildPaytable(*cabinet.ui->paytable);
    FestivalSlot& slot = root.Add<FestivalSlot>(cabinet, Rules(), rings);
    // Holding SPIN for two seconds starts auto spin.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      2.0f);
}

} // namespace Platform::Games::SL_KAPI
