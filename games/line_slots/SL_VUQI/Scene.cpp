#include "Scene.h"

#include "OracleSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/line_slot/WinPopupGrowth.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_VUQI {
namespace {

SlotOptions Rules() {
    return {.Lines = 20,
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{8, 11, 11, 9, 8}, {10, 10, 10, 10, 9}, {11, 10, 7, 11, 11}},
            .payload = SpinPayload::Data,
            .spinSound = SpinSound::None,
            // Coming back to the game silences a win sound that its spin no longer plays, once its wins are marked.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            .startGap = 0.1f,
            .freeSpinStartGap = 0,
            .debitSeconds = 0.3f,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A spin refused for the balance gives the spin button back at once.
            .refusalLock = 0,
            // Ten looks at the stop button, 0.1 s apart; turbo and free spins wait 0.3 s and land every reel at once.
            .hold = {.steps = 10, .step = 0.1f, .hurried = 0.3f, .hurriesStops = true},
            .landsAfterPass = true,
            .stopCue = "spinStop",
            // Every reel's landing has its stop sound, also those that the stop button or turbo land together.
            .stopCueEveryReel = true,
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            // Any other member that it leaves out is its default: a payload, none won; a player, a balance unknown.
            .absentMembers = AbsentMembers::Defaulted,
            .tiers = {5, 10, 15},
            .pauseAfterWin = 1,
            .pauseAfterLoss = 0.5f,
            // Auto spin's stop ends it without a click; stopped during a round it keeps its button, unusable, until
            // the reels have settled.
            .autoStopClicks = false,
            .autoStopWaitsForRound = true};
}

// Midnight violet, orchid rims and moonlit gold.
Theme Orchid() {
    return FramedTheme({.accent = Rgb(0xffd36e),
                        .dark = Rgb(0x1a0b2e),
                        .rimTop = Rgb(0xffc8f0),
                        .rimBottom = Rgb(0x9c3f8e),
                        .roundTop = Rgb(0x7a3fc4),
                        .roundBottom = Rgb(0x35145e),
                        .titleBottom = Rgb(0xf0a24a),
                        .caption = Rgb(0xe9b8ff),
                        .panelRadius = 26,
                        .buttonRadius = 22,
                        .rimWidth = 4});
}

CabinetOptions OracleCabinet() {
    using enum Cue::Kind;
    return {.theme = Orchid(),
            // The crescent moon, the black cat and the crystal ball stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        // Focus back after the limit closes the link again, though the check already did while
                        // away, and so does each later time-out: the disconnection popup, already up, opens again
                        // in silence.
                        .background = {.clock = TimeBase::Real, .toldAgain = true},
                        .exitClock = TimeBase::Real,
                        // Each socket state is told by its value; the connect, the disconnect, a pushed balance, the
                        // background's limit and the way out are not logged.
                        // The server's "ExitUser" closes the link without a word.
                        .log = QuietLinkLog({.connected = "",
                                             .disconnected = "",
                                             .disposeSocket = "",
                                             .socketStateTrue = "my state is True",
                                             .socketStateFalse = "my state is False"})},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            .cues = {{"bigwin", {"big-win"}, Cut, "wl"},
                     {"megaWin", {"fanfare"}, Cut, "wl"},
                     {"lose", {"lose"}, Cut, "wl"}},
            // A switch turned while the window was away brings the sound of both groups back as they are set.
            .settingsLiftMute = true,
            // Only the panels that the player opens click, as they open; every popup closes in silence.
            .interface = {.closeClicks = false,
                          .selfOpeningClicks = false,
                          // Each switch's knob slides 95 across.
                          .switchTravel = 95,
                          // The window's focus and pause join the host's message.
                          .combinesFocus = true,
                          .quitGuardedAfterExit = true,
                          .winPopup = {.countSeconds = OracleSlot::countSeconds,
                                       .closeSeconds = 3,
                                       .timedCloseClicks = false,
                                       .skipClicks = false,
                                       // A tap closes it as a popup closes, with the backdrop; its time hides it alone.
                                       .skipHidesBackdrop = true,
                                       .shower = "fx/star",
                                       .skipLog = {},
                                       .popsIn = false,
                                       .clock = TimeBase::Game,
                                       .cue = "bigwin",
                                       // The card shrinks away as the round goes on.
                                       .shrinkSeconds = 0.5f,
                                       .skipShrinkSeconds = 0.2f}}};
}

/// Twenty lines, twenty colours: each line and the boxes of its cells.
std::vector<Color> LineColors() {
    return {Rgb(0xffd36e), Rgb(0x7cf0ff), Rgb(0xff7ad9), Rgb(0x9dff8a), Rgb(0xffa552), Rgb(0xb69cff), Rgb(0xff5c7a),
            Rgb(0x5cffc8), Rgb(0xfff27a), Rgb(0x6fa8ff), Rgb(0xffb3e6), Rgb(0xc8ff5c), Rgb(0xff8f5c), Rgb(0x5cd6ff),
            Rgb(0xe07aff), Rgb(0x7affa0), Rgb(0xffe0a8), Rgb(0xa8b4ff), Rgb(0xff6fb0), Rgb(0x5cffe8)};
}

constexpr float row = -452;

/// Behind the whole game, a clear shade that is up while the side menu is open: a tap on anything that takes none
/// closes the menu, while the controls over it still take theirs.
void AddMenuCatcher(Node& game, Menu& menu) {
    Node& catcher = Backdrop(game, "MenuCatcher", {.color = Color::Clear});
    catcher.SetAsFirstSibling();
    catcher.SetActive(false);
    catcher.Add<PointerEvents>().onClick.Add(&menu, [&menu](const PointerEvent&) {
        if (menu.IsOpen()) menu.CloseMenu();
    });
    menu.onToggled.Add(&catcher, [&catcher, &menu] { catcher.SetActive(menu.IsOpen()); });
}

// The bets at the left, the spin in the middle with auto spin and turbo beside it, the skip and the menu at the right.
OracleParts BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // A strip of night under the controls, rimmed in orchid.
    ControlBar bar = ControlBar::BelowReels(Rgb(0x2a1048, 0.92f), Rgb(0x0e0518, 0.96f), Rgb(0xe06bd0));
    bar.layout.lineBet = ControlLayout::Below(-790, {160, 108});
    bar.layout.autoSpin = ControlLayout::Below(-190, {92, 92});
    bar.layout.spinStyle = ButtonStyle::Main(Rgb(0xc23fa8));
    bar.layout.tintsTurbo = false;
    Menu& menu = BuildControlBar(cabinet, bar);
    AddMenuCatcher(game, menu);
    // The pillars' pale rings run behind the balance and the win in one shape of window or another: a plate of night,
    // rimmed in orchid, keeps their digits clear of them, and a night rim the captions.
    for (const Ref<Label>& number : {cabinet.controls.Balance_text, cabinet.controls.TotalWin_text}) {
        PlateReadout(
            *number,
            Shape{.radius = 26, .fill = Rgb(0x1a0b2e, 0.88f), .borderWidth = 3, .border = Rgb(0xe06bd0, 0.55f)});
        Label& caption = (*number->GetNode().Parent())["Caption"].Require<Label>();
        TextStyle style = caption.GetStyle();
        style.outline = {.width = 0.14f, .color = Rgb(0x1a0b2e)};
        caption.SetStyle(style);
    }
    const auto skip = [&](std::string name) -> Button& {
        return TextButton(game, std::move(name), {.at = {350, row}, .size = {180, 80}, .text = "SKIP", .fontSize = 34});
    };
    return {.SkipWinAnimation_Button = skip("SkipWin"),
            .BonusSkipWinAnimation_Button = skip("BonusSkipWin"),
            .Box_Colors = LineColors(),
            .menu = menu};
}

// Two pages: the ten paying symbols, then the moon, the crystal ball and the oracle.
void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2});
    paytable.AddPays(pages.Page(0), 0, wild, {.cell = {320, 200}, .columns = 5, .spacing = {16, 24}});
    paytable.AddSpecials(pages.Page(1), {.cell = {1200, 200}, .columns = 1, .spacing = {24, 24}},
                         {{"WILD", wild}, {"FREESPIN", crystal}, {"JACKPOT", oracle}});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, OracleCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, the disconnection popup too.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.ui->disconnectionKeepsBackdrop = false;
    // The switches' knobs slide across in a tenth of a second, easing out.
    for (const Ref<Toggle>& each : cabinet.ui->SettingsPopup_Object->GetAllInChildren<Toggle>(Search::All))
        each->slide = Toggle::Slide{.seconds = 0.1f, .ease = Ease::OutQuad};
    // The tier's card grows in over 0.5 s and the rays behind it over 0.6 s, turning once every 2 s.
    GrowAsItOpens(*cabinet.ui->winPopup, {.card = {{1, 0.5f, Ease::OutCirc}}, .rays = GrowthStep{1, 0.6f}});
    cabinet.ui->winPopup->Popup()["Rays"].Require<Spinner>().degreesPerSecond = -180;
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = [](int id) { return id == crystal  ? 12
                                                                   : id == oracle ? 15
                                                                                  : 16; },
                                    // A cell whose frames played once plays them once in later wins too.
                                    .newSymbolLoops = false},
                        .motion = {.loopSeconds = 0.3f,
                                   .landingCells = 1,
                                   .landingSeconds = 0.5f,
                                   .landingEase = Ease::OutBack,
                                   .landingStrength = 2}});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.colors = LineColors()});
    AddTitle(*cabinet.game, {0, 464}, {700, 130});
    OracleParts parts = BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<OracleSlot>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_VUQI
