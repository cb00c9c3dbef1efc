#include "Scene.h"

#include "QuarrySlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_VUKO {
namespace {

SlotOptions Rules() {
    return {.Lines = 20,
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines are drawn as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{0, 10, 9, 9, 0}, {1, 9, 9, 9, 10}, {2, 10, 0, 10, 1}},
            // Every spin clicks before its spin sound.
            .spinPressClicks = true,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Up to five quarter-second waits, none in turbo.
            .hold = {.steps = 5, .step = 0.25f, .hurried = 0},
            .featureSymbols = {.scatter = scatter},
            .tiers = {5, 10, 15},
            .pauseAfterWin = 0,
            .pauseAfterLoss = 0,
            // Auto spin's stop button makes no sound of its own.
            .autoStopClicks = false};
}

// Rust and copper under a dusk sky, rims of riveted iron.
Theme Copper() {
    return FramedTheme({.accent = Rgb(0xe98b3a),
                        .dark = Rgb(0x1d1410),
                        .rimTop = Rgb(0xd9c2a0),
                        .rimBottom = Rgb(0x5b4a3a),
                        .roundTop = Rgb(0x7a3f1d),
                        .roundBottom = Rgb(0x3a1c0c),
                        .titleBottom = Rgb(0xd9682a),
                        .caption = Rgb(0xf3d3a8),
                        .panelRadius = 12,
                        .buttonRadius = 12,
                        .roundRadius = 18,
                        .rimWidth = 7});
}

CabinetOptions QuarryCabinet() {
    return {.theme = Copper(),
            .bareBackdrop = "bare-backdrop", // The pick and the rock stand at the backdrop's edges.
            // Entered by the first init only: a later hand-off links the game again as it stands.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        .alertAnswer = "YES I AM ALIVE",
                        .background = {.clock = TimeBase::Real},
                        // The blocker stands from the start until the game is entered; a later hand-off leaves the game
                        // in play at hand.
                        .handOffShowsBlocker = false,
                        // The way out waits its half second on the real clock.
                        .exitClock = TimeBase::Real,
                        // Neither the background's limit nor the way out logs a line of its own.
                        .log = QuietLinkLog({.received = "Received some_event with data: {0}",
                                             .firstInit = "{0}",
                                             // The server's "ExitUser" is told as it reads, as every message.
                                             .exitUser = "{0}",
                                             .expiredAsDisconnect = true,
                                             .handOff = handOffLine,
                                             .authReceived = "[SocketIOManager] Received authentication data.",
                                             .socketStateTrue = "my state is True"})},
            // An empty size is dropped without the warning of a text that does not read.
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .ignoresEmptyText = true,
                            .animatesFirstLayout = true},
            // A switch turned while the game is away is heard at once, and is what the return keeps.
            .switchesHeardUnderMute = true,
            .interface = {// Every popup opened again while it shows clicks as its first opening did, the disconnection
                          // popup among them.
                          .reopeningClicks = true,
                          .quitGuardedAfterExit = true,
                          // The window's focus and pause mute the game and count towards the background limit.
                          .combinesFocus = true,
                          // It wakes with a click of its first button, which calls the game up.
                          .logsWake = true,
                          .winPopup = {.countSeconds = 1,
                                       .closeSeconds = 2,
                                       .shower = "nugget",
                                       .skipLog = "PressedDisable",
                                       .cue = "win"},
                          .make = InterfaceOf<KeptQuitUIManager>()}};
}

constexpr Vec2 reelsAt{40, 30};

// The amounts stand on a rail along the foot, the spin at its right end over the cart track.
void BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    Shape rail = ThemeOf(game).panel;
    rail.fill = Gradient::Vertical(Rgb(0x3a2416, 0.95f), Rgb(0x1d1410, 0.95f));
    const auto onRail = [](float x, Vec2 size) { return Place{Anchor::Center, {x, -458}, size}; };
    cabinet.controls = BuildControls(game, {.balance = onRail(-700, {300, 104}),
                                            .lineBet = onRail(-430, {180, 104}),
                                            .totalBet = onRail(0, {200, 104}),
                                            .win = onRail(360, {300, 104}),
                                            .spin = {Anchor::Center, {795, -400}, {210, 210}},
                                            .autoSpin = {Anchor::Center, {580, -458}, {124, 88}},
                                            .maxBet = onRail(-280, {84, 84}),
                                            .turbo = {Anchor::Center, {850, -222}, {160, 84}},
                                            .freeSpins = {Anchor::Center, {-800, 300}, {240, 150}},
                                            .plate = rail,
                                            .spinStyle = ButtonStyle::Main(Rgb(0xc2561a))});
    // Opened, the settings entry stands a gap below the way out.
    cabinet.ui->AddMenu(game, {Anchor::TopRight, {-40, -390}, {92, 92}}, {0, 120});
    cabinet.ui->AddExitButton(game, {Anchor::TopRight, {-40, -32}, {92, 92}});
}

void BuildPaytable(Paytable& paytable) {
    paytable.showsAmounts = false;
    // A pay card past the end of a later init's symbols keeps what the earlier one wrote.
    paytable.keepsUnsentPays = true;
    // Two rows of pays, the second centred under the first, and the wild and the scatter a little way below them.
    const GridOptions pays{
        .anchor = Anchor::Top, .cell = {320, 230}, .spacing = {16, 24}, .columns = 5, .centresLastLine = true};
    const float paysHeight = 2 * pays.cell.y + pays.spacing.y;
    paytable.AddPays(paytable.GetNode(), 0, wild, pays);
    paytable.AddSpecials(paytable.GetNode(),
                         {.anchor = Anchor::Top, .at = {0, -paysHeight - 60}, .cell = {700, 200}, .columns = 2},
                         {{"WILD", wild}, {"SCATTER", scatter}});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, QuarryCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.reels = Reels::Build(*cabinet.game, {.at = reelsAt,
                                                 .cell = {244, 220},
                                                 .symbols = {.speedOf = [](int id) { return id < wild ? 14 : 24; }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xe98b3a), Rgb(0xf3d3a8), Rgb(0x7fb3a0), Rgb(0xd9682a)}},
        {.enterLog = "run on pointer enter", .exitLog = "run on pointer exit"});
    AddTitle(*cabinet.game, {-620, 470}, {560, 120});
    BuildHud(cabinet);
    BuildPaytable(*cabinet.ui->paytable);
    root.Add<QuarrySlot>(cabinet, Rules());
    cabinet.AnimateButtons({.hovered = 1.06f});
}

} // namespace Platform::Games::SL_VUKO
