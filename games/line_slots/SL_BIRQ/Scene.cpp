#include "Scene.h"

#include "HollowSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_BIRQ {
namespace {

/// The server's ids of the specials; those below them pay on lines.
enum SymbolId { bonus = 9, freeSpin, wild, scatter };

SlotOptions Rules() {
    return {.Lines = 20,
            .openingBalanceFormat = "F2",
            .clearedWinFormat = "F2",
            // The press writes the win as 0.00 before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines show as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{8, 12, 12, 12, 8}, {12, 8, 7, 8, 12}, {7, 7, 11, 7, 7}},
            .payload = SpinPayload::SentDeta,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // Coming back after the win lines have been shown silences their sound.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A press checks the stake against the balance of the last message, whatever its id, shown or not.
            .pressTakesServerBalance = true,
            .refusalLock = 0,
            // Turbo waits 0.1 s and hurries the stops as the stop button does; free spins wait as manual spins do.
            .hold = {.hurried = 0.1f, .hurriesStops = true, .freeSpinsHurry = false},
            .featureSymbols = {.scatter = scatter, .bonus = bonus, .freeSpin = freeSpin, .bonusOnTrigger = true},
            .tiers = {5, 10, 15},
            .winPulseScale = 1.2f,
            .winPulsesAtRoundEnd = true,
            .pauseAfterWin = 2,
            // Auto spin's pause is chosen as the reels stop, before the graves can change the round's win.
            .pauseFollowsSpinWin = true,
            // The board counts a free spin off once it and its pause are over, so it shows the spin under way.
            .freeSpinCountedAfterPause = true,
            // The popup tells the spins beyond the last award's count.
            .extraFromLastAward = true,
            // The round that wins free spins gives the buttons back behind the award, until the run takes them.
            .controlsOnBehindAward = true};
}

Theme Granite() {
    return FramedTheme({.accent = Rgb(0xa3e635),
                        .dark = Rgb(0x1a1426),
                        .rimTop = Rgb(0xe9d5ff),
                        .rimBottom = Rgb(0x6b4f8a),
                        .roundTop = Rgb(0x5b4a72),
                        .roundBottom = Rgb(0x231a33),
                        .titleBottom = Rgb(0xbef264),
                        .caption = Rgb(0xd9f99d),
                        .panelRadius = 10,
                        .buttonRadius = 14,
                        .roundRadius = 14});
}

CabinetOptions Hollow() {
    return {.theme = Granite(),
            .bareBackdrop = "bare-backdrop", // The coffin stands at the backdrop's edges.
            .session = {.keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        .log = {.balanceSync = "",
                                .init = "Received some_event with data: {0}",
                                .expiredAsDisconnect = true,
                                .setup = "Setup socket manager",
                                .socketNamespace = "Namespace used :{0}",
                                .waitingToClose = "Waiting for socket to close",
                                .closed = "Socket Closed",
                                .socketStateTrue = "my state is True"}},
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // The window's focus and pause, and the host's message, reach the sound and the session
                          // through the interface, each report by its own value: a resume brings the game to the front
                          // while focus is still away.
                          .combinesFocus = true,
                          .eachReportApplies = true,
                          // The window's focus and pause are logged as the host's focus message is.
                          .logsWindowFocus = true,
                          // The host's message is logged as it reads.
                          .logsHostFocus = true,
                          // Levels for sound and music; only a level of nothing silences its group.
                          .volumeSliders = true,
                          .sliderMutesBelow = 0,
                          .winPopup = {.countSeconds = 1,
                                       .closeSeconds = 3.5f,
                                       .hasBackdrop = false,
                                       // The big win opens over the popups' dark backdrop.
                                       .dimsBehind = true,
                                       .timedCloseClicks = false,
                                       .closeHidesBackdrop = true,
                                       // Its close takes the backdrop even from under the disconnection popup.
                                       .closeHidesBackdropUnderNotices = true,
                                       .shower = "bat",
                                       .skipLog = {},
                                       .amountFormat = "F2",
                                       // Its close, by its time or its button, leaves the amount at "0".
                                       .closedAmount = "0"},
                          // The award opens over the popups' dark backdrop, which keeps the buttons behind it out
                          // of reach.
                          .freeSpinPopup = {.seconds = 2,
                                            .closeHidesBackdrop = true,
                                            // So does the award's, as the spins start.
                                            .closeHidesBackdropUnderNotices = true,
                                            .hasStartButton = true,
                                            .awardText = "You are awarded with {} extra free spins.",
                                            .rays = false}}};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    BuildPanelControls(
        cabinet,
        {.spin = Rgb(0x65a30d), .layout = {.freeSpins = {Anchor::Center, {833, 20}, {186, 170}}, .tintsTurbo = false}});
    // Right of the last pay-line button and below it, clear of the bar.
    return TextButton(game, "Gamble", {.at = {832, -352}, .size = {180, 84}, .text = "GAMBLE", .color = Rgb(0x9333ea)});
}

// Six pages, turned by the arrows or by the buttons of the first four: the pays in two, the specials, then the graves,
// the card gamble and the lines.
void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    PaytablePages& pages = PaytablePages::Build(
        *cabinet.ui, *cabinet.audio, {.count = 6, .pageButtons = true, .turningButtons = 4, .backButton = true});
    // Every opening starts at the first page, whichever way the paytable was last closed.
    cabinet.ui->OnPaytable(&pages, [&pages](bool open) {
        if (open) pages.GoToPage(0);
    });
    const GridOptions grid{.cell = {420, 249}, .spacing = {24, 24}, .columns = 3};
    paytable.AddPays(pages.Page(0), 0, 5, grid);
    paytable.AddPays(pages.Page(1), 5, bonus, grid);

    Node& specials = Column(pages.Page(2), "Specials", {.spacing = 16});
    paytable.AddSpecials(specials, bonus, {"BONUS", "FREESPIN", "WILD", "SCATTER"}, {1200, 130});
    Prose(pages.Page(3), "OPEN THE GRAVES",
          "Three or more coffins open the graves. Dig one grave at a time: each prize is added to the bonus win, "
          "until a grave holds nothing.",
          "grave");
    Prose(pages.Page(4), "HIGHER CARD",
          "After a win of a manual spin, GAMBLE stakes it on a card against the gravedigger's. Beat his card to "
          "double the win, then double again or collect; a lower card loses it.",
          "card/back");
    Prose(pages.Page(5), "LINES AND BETS",
          "Twenty lines pay from the leftmost reel. The total bet is the line bet times twenty. Only the highest win "
          "of each line is paid. A malfunction voids all pays and plays.",
          "title");
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Hollow();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // An address that is not absolute fails the hand-off, to the platform, and opens nothing.
    options.session.badAddressFailsHandOff = true;
    // A connect that fails or times out is only logged: the platform's wait for the game's entry ends it.
    options.session.failedConnectLosesLink = false;
    // Every message brings the player's balance, whatever its id, and the landing reels show the last one.
    options.session.unaskedTellsBalance = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Mist", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.rate = 7,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {80, 100},
                                        .speed = {20, 40},
                                        .size = {10, 24},
                                        .prewarm = true});
    // A symbol steps its frames faster the more it has: its speed is their number less 7.
    // The strip is drawn once as the spin starts: each pass shows it again, and only the result cells change.
    cabinet.reels =
        Reels::Build(*cabinet.game, {.symbols = {.speedOfFrames = [](int frames) { return float(frames - 7); }},
                                     .motion = {.refillsEachPass = false, .loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xbef264), Rgb(0xc4b5fd), Rgb(0xfda4af)}},
                                 {.count = 20, .size = {64, 52}, .radius = 8, .previewHidesWinLine = true});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    BuildPaytable(cabinet);
    HollowSlot& slot = root.Add<HollowSlot>(cabinet, Rules(), offer);
    // Holding the spin button starts auto spin too; a short press ends it, also one during a round, unless a hold
    // started it since the last press between rounds.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(
        slot, AutoSpinManager::DuringRound::IgnoresPressTakesRelease, 1.5f);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_BIRQ
