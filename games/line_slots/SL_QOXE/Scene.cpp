#include "Scene.h"

#include "PondSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_QOXE {
namespace {

using Id = PondSlot::SymbolId;

SlotOptions Rules() {
    // Every line of the init is staked; the tiers are the template's 10, 15 and 20 total bets.
    // Turbo stops the reels as soon as the result is placed, a frame apart, and a spin refused for the balance gives
    // the buttons back at once.
    return {.Lines = 0,
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights.
            .laterInitLines = LaterInitLines::WinCells,
            .payload = SpinPayload::Data,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // A round of auto spin starts without the spin button's sound, and so does the press that starts it.
            .silentInAutoSpin = true,
            // Back at the front, the game silences a win's sound once its symbols have lit.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .refusalLock = 0,
            .hold = {.hurried = 0, .hurriesStops = true},
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            // Any other member that it leaves out is its default: a payload, none won; a player, a balance unknown.
            .absentMembers = AbsentMembers::Defaulted,
            .featureSymbols = {.scatter = Id::scatter},
            // A round of auto spin ends 0.1 s after it settles, and the pause between rounds follows that.
            .pauseAfterWin = 1.3f,
            .pauseAfterLoss = 0.3f,
            // Auto spin's stop button makes no sound of its own.
            .autoStopClicks = false};
}

// Noon on the pond: deep moss water, lily-pink light and a rim of pale reed gold.
Theme Lily() {
    return FramedTheme({.accent = Rgb(0xf472b6),
                        .dark = Rgb(0x0b2a1f),
                        .rimTop = Rgb(0xf7f0c6),
                        .rimBottom = Rgb(0x6b8e23),
                        .roundTop = Rgb(0x2f855a),
                        .roundBottom = Rgb(0x0f3d2a),
                        .titleBottom = Rgb(0xbbf7d0),
                        .caption = Rgb(0xd9f99d),
                        .panelRadius = 40,
                        .buttonRadius = 46});
}

CabinetOptions Pond() {
    return {.theme = Lily(),
            .bareBackdrop = "bare-backdrop", // The frog, the lotus and the seedling stand at the backdrop's edges.
            // Neither the background's limit nor the way out logs a line of its own.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        // Focus back after the limit closes the link again, though the check already did while
                        // away, and so does each later time-out: the disconnection popup opens again each time.
                        .background = {.clock = TimeBase::Real, .toldAgain = true},
                        // The way out waits in real time, a sleep of the machine included.
                        .exitClock = TimeBase::Real,
                        // The server's ExitUser is told as such, and the close it makes as any disconnect.
                        .log = QuietLinkLog({.expiredAsDisconnect = true,
                                             .handOff = handOffLine,
                                             .socketNamespace = "nameSpace: {0}",
                                             .socketStateTrue = "Socket state changed: True",
                                             .socketStateFalse = "Socket state changed: False",
                                             .exitUser = "Dispose my Socket",
                                             .exitUserAsDisconnect = true})},
            // A new size turns and fits the game 0.2 s later, over 0.2 s, without a log line; the window at the start
            // does so over as long, with no wait.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            // A switch turned while the game is away sets its sounds at once, heard through the silence, and the
            // return keeps it.
            .switchesHeardUnderMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did, the disconnection
                          // popup among them.
                          .reopeningClicks = true,
                          .combinesFocus = true,
                          // Its close, by its time or a skip, takes the backdrop as every other close does.
                          .winPopup = {.closeHidesBackdrop = true}}};
}

// There is no menu: the about button, which opens the paytable, and the settings stand in the bottom right corner.
void BuildHud(Cabinet& cabinet) {
    const auto low = [](float x, Vec2 size) { return Place{Anchor::Center, {x, -450}, size}; };
    const auto corner = [](float x) { return Place{Anchor::BottomRight, {x, 42}, {92, 92}}; };
    BuildPanelControls(cabinet,
                       {.spin = Rgb(0x16a34a),
                        .layout = {.balance = low(-700, {300, 108}),
                                   .lineBet = low(-420, {170, 108}),
                                   .totalBet = low(-150, {190, 108}),
                                   .win = low(560, {320, 108}),
                                   // The column stands high, clear of the buttons in the corner.
                                   .spin = {Anchor::Center, {820, 100}, {210, 210}},
                                   .autoSpin = {Anchor::Center, {820, 290}, {190, 86}},
                                   .maxBet = low(95, {84, 84}),
                                   .turbo = {Anchor::Center, {820, -90}, {190, 86}},
                                   .tintsTurbo = false,
                                   .lines = low(250, {170, 108})},
                        .slabRim = 4},
                       {.paytable = "About_Button", .paytableAt = corner(-40), .settingsAt = corner(-150)});
    cabinet.controls.Lines_Image->SetSprite("lily-pad");
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2});
    paytable.AddPays(pages.Page(0), 0, Id::scatter, {.cell = {310, 176}, .columns = 5, .spacing = {12, 22}});
    Node& specials = paytable.AddSpecials(pages.Page(1), {.cell = {760, 190}, .columns = 2, .spacing = {30, 24}},
                                          {{"SCATTER", Id::scatter}});
    PayCard(specials, "AboutLines", Assets::GetSprite("lily-pad"), {760, 190}, true)
        .SetText("Every line pays from the leftmost reel, in multiples of the line bet.");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Pond());
    // Popups open over one another, and each that closes takes the backdrop, though another still shows, even the
    // disconnection popup.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.ui->disconnectionKeepsBackdrop = false;
    cabinet.game->AddChild("Dragonflies", {.at = {0, 120}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 3,
                                        .life = 7,
                                        .area = {2000, 700},
                                        .direction = {-30, 30},
                                        .speed = {20, 50},
                                        .size = {10, 24},
                                        .colors = {Rgb(0xd9f99d, 0.5f), Rgb(0xfbcfe8, 0.45f)},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {-40, 10},
                                                 .symbols = {.speedOf =
                                                                 [](int id) {
                                                                     if (id == 3) return 30;
                                                                     return id < 5 ? 29 : 25;
                                                                 }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    // Wins are told by their symbols alone: no line buttons and no line drawn.
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {}, {.count = 0});
    AddTitle(*cabinet.game, {-40, 462});
    BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<PondSlot>(cabinet, Rules());
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_QOXE
