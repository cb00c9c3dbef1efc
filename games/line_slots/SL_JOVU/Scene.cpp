#include "Scene.h"

#include "GiftSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_JOVU {
namespace {

enum SymbolId { star = 10, gift, wild };

SlotOptions Rules() {
    return {.Lines = 20,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines show as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{6, 5, 7, 6, 8}, {12, 12, 12, 12, 5}, {6, 5, 6, 5, 8}},
            .payload = SpinPayload::SentDeta,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // Coming back, from another window or from a pause, after the win lines have been shown silences their
            // sound.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocusOrResume,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A press checks the stake against the balance of the last message, whatever its id, shown or not.
            .pressTakesServerBalance = true,
            // A spin refused for the balance gives the buttons back at once.
            .refusalLock = 0,
            // With turbo the reels wait 0.1 s after the result, then stop as the stop button stops them.
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .tiers = {10, 15, 20},
            // The win text stays still.
            .winPulseScale = 1,
            .pauseAfterWin = 2};
}

Theme Frost() {
    return FramedTheme({.accent = Rgb(0xf43f5e),
                        .dark = Rgb(0x0f2338),
                        .rimTop = Rgb(0xf8fafc),
                        .rimBottom = Rgb(0x7dd3fc),
                        .roundTop = Rgb(0x1e4d7a),
                        .roundBottom = Rgb(0x0c2239),
                        .titleBottom = Rgb(0xfda4af),
                        .caption = Rgb(0xbae6fd),
                        .panelRadius = 22,
                        .buttonRadius = Shape::round});
}

CabinetOptions Parlour() {
    return {.theme = Frost(),
            .bareBackdrop = "bare-backdrop", // The nesting dolls and the teddy bear stand at the backdrop's edges.
            // The namespace is the platform's as it stands, blanks and all. The hand-off, the link's set-up and the
            // exit are logged step by step. Each message is written by the event that brings it, and again as it is
            // read; the init that builds the game a third time.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        // A pushed balance is shown without a word.
                        .log = {.balanceSync = "",
                                .received = "{0}",
                                .init = "",
                                .firstInit = "{0}",
                                .firstInitOnlyOnce = true,
                                .result = "",
                                // The exit's own close of a live link is heard as the socket's disconnect.
                                .exitDisconnect = "⚠️ Disconnected from server.",
                                .exitDisconnectLevel = Log::Level::Warning,
                                // Given-up pings and an expired session leave the socket open for the exit to close.
                                .exitDisconnectAfterLoss = true,
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                // Only a state of true is told, with the value as it came.
                                .socketStateTrue = "my state is {0}",
                                .setup = "Setup socket manager",
                                .socketNamespace = "nameSpace: {0}",
                                .waitingToClose = "Waiting for socket to close",
                                .closed = "Socket Closed",
                                .onEvent = {{"game:init", "Received some_event with data: {0}"}, {"result", "{0}"}}}},
            .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1, .animatesFirstLayout = true},
            // A level that the player sets is heard at once for its own group, even while the sound is silenced for
            // the background, and stands after the return; the other groups stay silent until then.
            .switchesHeardUnderMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // Levels for sound and music; only a level of nothing silences its group.
                          .volumeSliders = true,
                          .sliderMutesBelow = 0,
                          .winPopup = {.countSeconds = 1,
                                       .closeSeconds = 3.5f,
                                       .hasBackdrop = false,
                                       // The big win opens over the popups' dark backdrop.
                                       .dimsBehind = true,
                                       .timedCloseClicks = false,
                                       .skipClicks = false,
                                       .closeHidesBackdrop = true,
                                       .shower = "flake",
                                       .skipLog = {},
                                       .amountFormat = "F3",
                                       .closedAmount = "0"}}};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    BuildPanelControls(cabinet, {.spin = Rgb(0xe11d48), .slabRadius = 26});
    // Beside the win that it stakes, clear of the teddy bear at the backdrop's edge and of the line numbers below.
    return TextButton(game, "Gamble", {.at = {845, 456}, .size = {160, 84}, .text = "GAMBLE", .color = Rgb(0x0ea5e9)});
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 6, .pageButtons = true, .backButton = true});
    const GridOptions grid{.cell = {480, 230}, .spacing = {24, 24}, .columns = 3};
    paytable.AddPays(pages.Page(0), 0, 5, grid);
    paytable.AddPays(pages.Page(1), 5, star + 1, grid);

    Node& specials = Column(pages.Page(2), "Specials", {.spacing = 30});
    paytable.AddSpecials(specials, {{"WILD", wild}, {"BONUS", gift}}, {1200, 230});
    Prose(pages.Page(3), "GIFT PICK",
          "Three or more gifts anywhere open the gift pick, also in auto spin. Open the gifts one at a time: each "
          "prize is added to the bonus win, until a gift holds nothing.",
          "gift");
    Prose(
        pages.Page(4), "HIGHER CARD",
        "After a win of a manual spin, GAMBLE stakes it on a card. Pick one of four: beat the dealer's card to double "
        "the win, and double again or collect; a lower card loses it. A new spin leaves the stake to be paid.",
        "card/KH");
    Prose(
        pages.Page(5), "LINES AND BETS",
        "Twenty lines pay from the leftmost reel. The total bet is the line bet times twenty. Only the highest win of "
        "each line is paid. A malfunction voids all pays and plays.",
        "title");
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Parlour();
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
    cabinet.game->AddChild("Snow", {.at = {0, 760}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("flake")},
                                        .rate = 9,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {250, 290},
                                        .speed = {60, 120},
                                        .size = {14, 30},
                                        .spin = {-40, 40},
                                        .prewarm = true});
    // Each symbol keeps the animation speed of 5 that its cell starts with: a frame stands for frames / 120 s.
    // The strip is drawn once as the spin starts: each pass shows it again, and only the result cells change.
    cabinet.reels = Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int) { return 5.f; }},
                                                 .motion = {.refillsEachPass = false, .loopEase = Ease::OutQuad}});
    // A line's number shows and hides its line's one picture, a won line's too.
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xfda4af), Rgb(0x7dd3fc), Rgb(0xfde68a)}},
                                 {.count = 20, .size = {64, 52}, .radius = 26, .previewHidesWinLine = true});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    BuildPaytable(cabinet);
    GiftSlot& slot = root.Add<GiftSlot>(cabinet, Rules(), offer);
    // Holding the spin button for 2 s starts auto spin too.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      2.0f);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_JOVU
