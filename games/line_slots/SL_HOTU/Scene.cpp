#include "Scene.h"

#include "GambleSlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_HOTU {
namespace {

enum SymbolId { freeSpin = 9, wild, scatter, jackpot, bonus };

SlotOptions Rules() {
    return {.Lines = 20,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            // Max bet leaves the paytable's amounts at the bet before; the wheel takes the bet as its bonus starts.
            .maxBetRefreshesPays = false,
            // A later init's line table gives the cells that a win lights; its lines are drawn as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{8, 11, 11, 12, 8}, {11, 8, 8, 8, 12}, {12, 12, 12, 11, 11}},
            // A balance pushed while the stake counts down is written over by the count until it ends, and the round
            // settles on its answer's balance.
            .syncStopsDebit = false,
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's latest balance.
            .failedRoundTakesServerBalance = true,
            .hold = {.step = 0, .hurried = 0, .hurriesStops = true},
            .featureSymbols = {jackpot, scatter, bonus, freeSpin},
            .tiers = {5, 10, 15},
            // Auto spin clicks as it ends, at its stop button and at an award of free spins alike.
            .autoStopClicks = false,
            .autoSpinEndClicks = true,
            // Stopping auto spin clicks on every call, also when it is off.
            .refusalStopClicks = true,
            .freeSpinLead = 1.5f};
}

constexpr BonusWheelOptions wheel{
    .degreesPerSecond = 359, .showsAmount = true, .closeSeconds = 1.5f, .afterSeconds = 1, .stopLog = "collision done"};

Theme Granite() {
    return FramedTheme({.accent = Rgb(0x38bdf8),
                        .dark = Rgb(0x14243a),
                        .rimTop = Rgb(0xdcecf7),
                        .rimBottom = Rgb(0x5b7691),
                        .roundTop = Rgb(0x55687e),
                        .roundBottom = Rgb(0x1f2c3d),
                        .titleBottom = Rgb(0x7dd3fc),
                        .caption = Rgb(0x9be3ff),
                        .panelRadius = 10,
                        .buttonRadius = 14,
                        .roundRadius = 14});
}

/// The hand-off and each pushed balance are logged too.
SessionLog LongshipLog() {
    SessionLog log = SteppedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.balanceSync = "Balance Sync Event: {0}";
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    // A JSON hand-off that does not read is dropped with no word beyond its receipt.
    log.invalidAuth = "";
    return log;
}

CabinetOptions Longship() {
    return {.theme = Granite(),
            .bareBackdrop = "bare-backdrop", // The longship and the rune stone stand at the backdrop's edges.
            // A JSON hand-off without a namespace hands on an empty one, which keeps the namespace in use.
            // A namespace of blanks is no empty one: it is taken as it stands.
            .session = {.trimsNameSpace = false,
                        .recordLacksNameSpaceAsEmpty = true,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        // Each stay away runs the check anew: a second minute away tells of the time-out again and
                        // opens the disconnection popup again, with its click; focus back looks at nothing.
                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                        .log = LongshipLog()},
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            // Any other key of the win source plays the spin's clip once.
            .wlOtherwise = "spin/once",
            // A switch pressed while the game is muted in the background ends that mute: each source follows the
            // player's switches at once.
            .settingsLiftMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did.
                          .reopeningClicks = true,
                          // The quit popup's yes says so as the game is left; the exit button, its no and its cross
                          // say nothing.
                          .logsQuitYes = true,
                          .about = "Twenty lines under the northern lights. The Norns wager every win of a manual "
                                   "spin: it may be doubled, or lost.",
                          .winPopup = {.countSeconds = 1,
                                       .closeSeconds = 2,
                                       .hasBackdrop = false,
                                       .timedCloseClicks = false,
                                       // A tap on a big win closes it as a popup closes, with the backdrop; its
                                       // close at its time leaves the backdrop be.
                                       .skipHidesBackdrop = true,
                                       .shower = "snowflake"},
                          .freeSpinPopup = {.seconds = 1.5f, .hasBackdrop = false}}};
}

void BuildHud(Cabinet& cabinet) {
    BuildPanelControls(cabinet,
                       {.spin = Rgb(0x1d8fe0), .layout = {.freeSpins = {Anchor::Center, {833, 20}, {186, 170}}}});
}

void BuildPaytable(Paytable& paytable) {
    // A special takes the description of the first symbol of exactly its name, and none when no symbol has that name.
    paytable.matchesExactly = true;
    paytable.keepsUnnamed = false;
    paytable.AddPays(paytable.GetNode(), 0, freeSpin, {.anchor = Anchor::Left, .cell = {300, 249}, .columns = 3});

    Node& specials = Column(paytable.GetNode(), "Specials", {.anchor = Anchor::Right});
    paytable.AddSpecials(specials, freeSpin, {"FreeSpin", "Wild", "Scatter", "Jackpot", "Bonus"}, {640, 143});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Longship());
    cabinet.game->AddChild("Snow", {.at = {0, 760}})
        .Add<Particles>(ParticleOptions{.rate = 7,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {250, 280},
                                        .speed = {70, 130},
                                        .size = {10, 24},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) { return id < freeSpin ? 12 : 30; }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0x7dd3fc), Rgb(0x86efac), Rgb(0xc4b5fd)}},
                                 {.count = 20, .size = {64, 52}, .radius = 8});
    AddTitle(*cabinet.game);
    BuildHud(cabinet);
    BuildPaytable(*cabinet.ui->paytable);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<GambleSlot>(cabinet, Rules(), wheel);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_HOTU
