#include "Scene.h"

#include "BarqueSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_TRUV {
namespace {

SlotOptions Rules() {
    return {.Lines = 20,
            .openingBalanceFormat = "F2",
            .debitFormat = "F2",
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{11, 7, 9, 9, 11}, {10, 10, 10, 10, 9}, {8, 11, 11, 11, 8}},
            .payload = SpinPayload::SentDeta,
            // It plays once; each reel that lands in its own time ends it as it settles.
            .spinSound = SpinSound::AtWins,
            // A free spin shows the stop button as a paid one does: unless turbo or auto spin is on.
            .stopInFreeSpins = true,
            // Back at the front, the game silences a win's sound once its lines have shown.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Turbo lands every reel at once, in free spins as well as in paid ones.
            .hold = {.hurried = 0.1f, .hurriesStops = true, .freeSpinsHurry = false},
            .stopGap = 0.5f,
            .featureSymbols = {.jackpot = jackpot, .scatter = scatter, .freeSpin = freeSpin},
            .pauseAfterWin = 2,
            // Auto spin clicks as it stops, however it stops.
            .autoStopClicks = false,
            .autoSpinEndClicks = true,
            .spinLog = "{}"};
}

// Lapis night over the river, rims of beaten gold.
Theme Lapis() {
    return FramedTheme({.accent = Rgb(0xf2c14e),
                        .dark = Rgb(0x0c1433),
                        .rimTop = Rgb(0xfff0b8),
                        .rimBottom = Rgb(0xa8741c),
                        .roundTop = Rgb(0x1f4fa3),
                        .roundBottom = Rgb(0x0d2156),
                        .titleBottom = Rgb(0xe9a93a),
                        .caption = Rgb(0x9fd3ff),
                        .panelRadius = 4,
                        .buttonRadius = 4,
                        .roundRadius = Shape::round,
                        .rimWidth = 5});
}

CabinetOptions BarqueCabinet() {
    return {.theme = Lapis(),
            .bareBackdrop = "bare-backdrop", // The lotus, the sun and the barque stand at the backdrop's edges.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        // A message is read without a word.
                        .log = {.balanceSync = "",
                                .init = "",
                                .result = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .socketStateTrue = "my state is True"}},
            // A new size turns and fits the game 0.2 s later, over 0.2 s, and the first one, applied at once as the
            // game starts, over the same 0.2 s; only the match it moves to is logged.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .matchLog = "matchWidthOrHeight set to: {0}",
                            .animatesFirstLayout = true},
            // The reels' sound plays once, not in a loop.
            .cues = {{"spin", {"spin-loop"}, Cue::Kind::Cut, "wl", 0.7f}},
            // A switch turned while the game is silenced sets only its own sounds, heard at once, and the return
            // gives every sound back what it had when the silence began.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // The window's focus and pause mute the game and count towards the background limit;
                          // while the sound is off, a return to the front leaves the music silent too.
                          .combinesFocus = true,
                          // Each report of the window's focus or pause stands by its own value: a resume brings the
                          // game to the front while focus is still away.
                          .eachReportApplies = true,
                          .soundOffHoldsMute = true,
                          .about = "Twenty lines along the river. The sun barque strikes its jackpot, scrolls pay "
                                   "anywhere, and sparks light the free spins.",
                          .winPopup = {.closeHidesBackdrop = true, .shower = "fx/spark", .skipLog = {}, .cue = "win"},
                          .freeSpinPopup = {.seconds = 2, .closeHidesBackdrop = true, .hasStartButton = true}}};
}

constexpr Vec2 reelsAt{-60, 20};

// A column at the right holds the spin, with auto spin over it and turbo under it; the amounts run along the foot.
void BuildHud(Cabinet& cabinet) {
    const auto foot = [](float x, Vec2 size) { return Place{Anchor::Center, {x, -462}, size}; };
    // The menu button stays where it is while its items come out below it, and the close button beside it.
    BuildPanelControls(cabinet, {.spin = Rgb(0x1f8a8a),
                                 .layout = {.balance = foot(-660, {300, 100}),
                                            .lineBet = foot(-290, {170, 100}),
                                            .totalBet = foot(40, {190, 100}),
                                            .win = foot(440, {300, 100}),
                                            .spin = {Anchor::Center, {800, -40}, {200, 200}},
                                            .autoSpin = {Anchor::Center, {800, 170}, {200, 84}},
                                            .maxBet = foot(-440, {84, 84}),
                                            .turbo = {Anchor::Center, {800, -236}, {200, 84}},
                                            .freeSpins = {Anchor::Center, {800, 315}, {220, 150}},
                                            // Turbo's picture alone tells whether it is on: it is never greyed.
                                            .tintsTurbo = false},
                                 .slabRim = {},
                                 .menu = {Anchor::TopLeft, {40, -32}, {92, 92}},
                                 .menuStep = {0, -150},
                                 .exit = {Anchor::TopRight, {-40, -32}, {92, 92}}})
        .KeepOpener({112, 0});
}

// Two pages: the ten paying symbols, then the four specials.
void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    // The arrows turn round at either end, silently; a close keeps the page for the next opening.
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio,
                                                {.count = 2, .wraps = true, .keepsPage = true, .turnsClick = false});
    paytable.AddPays(pages.Page(0), 0, wild, {.cell = {320, 200}, .columns = 5, .spacing = {16, 24}});
    paytable.AddSpecials(pages.Page(1), {.cell = {760, 200}, .columns = 2, .spacing = {24, 24}}, wild,
                         {"WILD", "SCATTER", "JACKPOT", "FREESPIN"});
}

// A brazier at each side of the title, whose flame burns while won lines show.
std::vector<Ref<Node>> BuildBraziers(Node& game) {
    std::vector<Ref<Node>> flames;
    for (const auto& [name, x] : {std::pair{"BrazierLeft", -400.0f}, std::pair{"BrazierRight", 400.0f}}) {
        Node& stand =
            Picture(game, name, {.at = {reelsAt.x + x, 424}, .size = {120, 130}, .sprite = "brazier"}).GetNode();
        Node& flame = Picture(stand, "Flame", {.at = {0, 44}, .size = {96, 104}, .sprite = "flame"}).GetNode();
        flame.Add<Pulse>().StartPulse(1.12f, 0.35f);
        flame.SetActive(false);
        flames.emplace_back(flame);
    }
    return flames;
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = BarqueCabinet();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.reels = Reels::Build(
        *cabinet.game,
        {.at = reelsAt,
         .cell = {236, 214},
         .symbols = {.speedOf = [](int id) { return id < wild ? 18 : 28; }, .pulseScale = 1.12f, .pulseSeconds = 0.6f},
         .motion = {.loopEase = Ease::OutQuad}});
    // The line buttons only number the lines: pointing at one shows nothing outside a web page.
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xf2c14e), Rgb(0x5ec8e5), Rgb(0xfff0b8), Rgb(0x2aa7a0)}}, {.previews = false});
    AddTitle(*cabinet.game, {reelsAt.x, 466}, {560, 120});
    std::vector<Ref<Node>> flames = BuildBraziers(*cabinet.game);
    BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<BarqueSlot>(cabinet, Rules(), std::move(flames));
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_TRUV
