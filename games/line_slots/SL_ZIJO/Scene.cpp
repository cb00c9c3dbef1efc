#include "Scene.h"

#include "LanternSlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_ZIJO {

using namespace Kit;
using namespace Kit::LineSlot;

namespace {

enum SymbolId { jackpot = 10, wild, scatter, bonus, freeSpin };

SlotOptions Rules() {
    return {.Lines = 20,
            .betFormat = "F2",
            // A later init's line table gives the cells that a win lights; its lines are drawn as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{5, 5, 12, 5, 5}, {10, 10, 10, 10, 10}, {12, 12, 11, 12, 12}},
            // A balance pushed while the stake counts down is written over by the count until it ends, and the round
            // settles on its answer's balance.
            .syncStopsDebit = false,
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's latest balance.
            .failedRoundTakesServerBalance = true,
            .restSeconds = 0.1f,
            .featureSymbols = {jackpot, scatter, bonus, freeSpin},
            .jackpotDelay = 1,
            .spinLog = "current bet is {}"};
}

/// The link logs its hand-off (never the token), its set-up and namespace, the server's ExitUser (once, as the link
/// closes on it), and the exit's wait and its end.
SessionOptions Link() {
    SessionLog log = SteppedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    // A JSON hand-off that does not read is dropped with no word beyond its receipt.
    log.invalidAuth = "";
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    // A JSON hand-off without a namespace hands on an empty one, which keeps the namespace in use.
    // A namespace of blanks is no empty one: it is taken as it stands.
    return {.trimsNameSpace = false,
            .recordLacksNameSpaceAsEmpty = true,
            .keys = JsonKeys::AnyCase,
            .entering = Entering::ByGame,
            .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
            .log = log};
}

/// Turned and fitted 1 s after a reported size, in 0.5 s, as the standard turn, and to the window at the start in as
/// long, with no wait; each size that reads is logged.
constexpr OrientationOptions turning{
    .transitionDuration = 0.5f, .waitForRotation = 1, .receivedLog = receivedSizeLog, .animatesFirstLayout = true};

constexpr BonusWheelOptions wheel{.zeroIsNoPrize = true, .waitsForTap = false, .degreesPerSecond = 359, .leastTurn = 1};

Theme Lacquer() {
    Theme theme(Rgb(0xe0901a), Rgb(0x4a0a0c));
    theme.panel.borderWidth = 6;
    theme.panel.border = Gradient::Vertical(Rgb(0xffe9a0), Rgb(0xc47a12));
    theme.roundButton.shape.fill = Gradient::Vertical(Rgb(0xb5201c), Rgb(0x5c0a0c));
    theme.roundButton.shape.border = theme.panel.border;
    theme.roundButton.shape.borderWidth = 3;
    return theme;
}

/// Narrow enough to leave the free-spin board a column of its own beside the line buttons.
constexpr Vec2 cell{238, 226};

void BuildBar(Cabinet& cabinet) {
    ControlBar bar = ControlBar::AlongBar(Rgb(0x3a0708, 0.94f), Rgb(0x140203, 0.96f), Rgb(0xe0a92c));
    // Halfway between the right line buttons and the bar's margin from the window's side, the bar's margin clear of
    // both.
    bar.layout.freeSpins = {Anchor::Center, {815, 60}, {180, 170}};
    bar.layout.spinStyle = ButtonStyle::Main(Rgb(0x14a86a));
    bar.menuStep = {0, 150};
    BuildControlBar(cabinet, bar);
}

void BuildPaytable(Paytable& paytable) {
    paytable.showsAmounts = false;
    paytable.AddPays(paytable.GetNode(), 0, jackpot, {.anchor = Anchor::Top, .cell = {304, 166}, .columns = 5});

    const Vec2 size{517, 196};
    Node& specials = paytable.AddSpecials(paytable.GetNode(), {.anchor = Anchor::Bottom, .cell = size, .columns = 3},
                                          jackpot, {"Jackpot", "Wild", "Scatter", "Bonus", "FreeSpin"});
    PayCard(specials, "AboutLines", Assets::GetSprite("lantern"), size, true)
        .SetText("All 20 lines pay from the left, in multiples of the line bet.");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet =
        BuildCabinet(root, {.theme = Lacquer(),
                            .bareBackdrop = "bare-backdrop", // The heap of ingots stands at the backdrop's edges.
                            .session = Link(),
                            .orientation = turning,
                            // Any other key of the win source plays the spin's clip once.
                            .wlOtherwise = "spin/once",
                            // A switch turned while the game is away from the window is heard at once, and lost
                            // on the return.
                            .muteRestoresSwitches = true,
                            .switchesHeardUnderMute = true,
                            // Each focus and pause report of the window sets the silence by its own value: a resume is
                            // heard while focus is still away.
                            .eachReportSetsMute = true,
                            .interface = {.conflicts = PopupConflicts::None,
                                          // Every popup opened again while it shows clicks as its first opening did.
                                          .reopeningClicks = true,
                                          .freeSpinPopup = {.hasStartButton = true, .closeHidesBackdrop = true}}});
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The low balance puts the paytable and the settings away, and link trouble those, the low balance and a free-spin
    // award too; a free-spin award itself opens over whatever is up.
    UIManager& ui = *cabinet.ui;
    ui.onOpened.Add(&ui, [&ui](const Ref<Node>& opened) {
        if (opened == ui.DisconnectPopup_Object || opened == ui.ReconnectPopup_Object) {
            ui.PutAway({ui.PaytablePopup_Object, ui.SettingsPopup_Object, ui.LBPopup_Object});
            if (ui.freeSpinPopup) ui.freeSpinPopup->Hide();
        } else if (opened == ui.LBPopup_Object) {
            ui.PutAway({ui.PaytablePopup_Object, ui.SettingsPopup_Object});
        }
    });
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 16},
                                                 .cell = cell,
                                                 .symbols = {.speedOf = [](int id) { return id < jackpot ? 16 : 30; }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {}, {.count = 20, .size = {56, 56}});
    AddTitle(*cabinet.game, {0, 460});
    BuildBar(cabinet);
    BuildPaytable(*cabinet.ui->paytable);
    root.Add<LanternSlot>(cabinet, Rules(), wheel);
}

} // namespace Platform::Games::SL_ZIJO
