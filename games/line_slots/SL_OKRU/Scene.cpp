#include "Scene.h"

#include "CampaignSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_OKRU {
namespace {

/// The frames of each symbol play at their own speed; a set of N frames at speed N runs at 24 a second.
constexpr std::array<float, symbolCount> speeds{18, 18, 19, 20, 10, 37, 26, 10, 10, 26, 28};
float SpeedOf(int id) { return id >= 0 && id < symbolCount ? speeds[id] : 16; }

SlotOptions Rules() {
    return {.Lines = 0,
            // The win keeps the last round's text until the new round's result.
            .winClearsAtSpin = false,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            // Every spin's start, an automatic one's too, plays the button's click and the spin button's sound.
            .spinPressClicks = true,
            // Before the first spin, a sound left from the start ends as the game comes back to the front.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            .winSoundGuard = WinSoundGuard::FromFirstSpin,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .restSeconds = 0.3f,
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            .winPulseScale = 1.1f,
            .winPulseSeconds = 0.3f,
            // Auto spin clicks as it stops, however it stops; the stop button has no click of its own.
            .autoStopClicks = false,
            .autoSpinEndClicks = true};
}

// A rally night under the dome: deep navy bunting, poster red and the gold of the podium's trim.
Theme Rally() {
    return FramedTheme({.accent = Rgb(0xfacc15),
                        .dark = Rgb(0x0b1534),
                        .rimTop = Rgb(0xfef3c7),
                        .rimBottom = Rgb(0xb91c1c),
                        .roundTop = Rgb(0x1e3a8a),
                        .roundBottom = Rgb(0x0b1534),
                        .titleBottom = Rgb(0xef4444),
                        .caption = Rgb(0xdbeafe),
                        .panelRadius = 18,
                        .buttonRadius = 20,
                        .rimWidth = 4});
}

CabinetOptions Campaign(Ref<AudioController>& sounds) {
    return {.theme = Rally(),
            // The hall, the ballot box, the confetti ball and the megaphone stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .auth = Json::Object().Set("gameId", "SL-ORKU"),
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        // The template's link lines, each message echoed as it came; a pushed balance is shown
                        // without a word.
                        .log =
                            [] {
                                SessionLog log = EchoedLinkLog();
                                log.firstInit = "{0}";
                                log.expiredAsDisconnect = true;
                                log.handOff = handOffLine;
                                log.authReceived = handOffRecordLine;
                                return log;
                            }()},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1, .animatesFirstLayout = true},
            // The switch that brings the sound back is heard to click.
            // The rally's own rule of what gives way (its interface manager): a free-spin award leaves the
            // settings open.
            .interface = {.conflicts = PopupConflicts::None,
                          .soundOnClickHeard = true,
                          .combinesFocus = true,
                          // Each report of the window's focus or pause stands by its own value: a resume brings the
                          // game to the front while focus is still away.
                          .eachReportApplies = true,
                          .logsWindowFocus = true,
                          // The host's message is logged as it reads too.
                          .logsHostFocus = true,
                          .soundOffHoldsMute = true,
                          // Big or mega, shown 4 s: the tier's picture over the amount, at once in full as the win
                          // label shows it.
                          .winPopup = {.countSeconds = 0, .closeSeconds = 4, .skipLog = {}, .cue = "megaWin"},
                          .freeSpinPopup = {.seconds = 2,
                                            .hasStartButton = true,
                                            .awardText = "{} Free spins awarded.",
                                            .singleText = "{} Free spin awarded."},
                          .make = InterfaceOf<ClickingSwitchesUIManager>()},
            .audio = OwnAudio(sounds, RallySound())};
}

// The win beside its two captions; the amount shows under a small "win" once a round has ended.
WinCaptions BuildWinPanel(Cabinet& cabinet, const Shape& slab) {
    Node& game = *cabinet.game;
    game["Win"].SetActive(false);
    // Level with the balance, both above the reels' frame, and narrow enough to leave the corner buttons of a 16:9
    // window room.
    Node& panel = Panel(game, "WinPanel", {.at = {545, 454}, .size = {300, 116}, .style = slab});
    TextStyle caption = ThemeOf(game).caption;
    Label& goodLuck =
        Text(panel, "GoodLuck", {.at = {0, 41}, .size = {260, 30}, .text = "GOOD LUCK!", .style = caption});
    caption.color = Rgb(0xfacc15);
    Label& won = Text(panel, "YouWon", {.at = {0, 41}, .size = {260, 30}, .text = "YOU WON", .style = caption});
    won.GetNode().SetActive(false);
    TextStyle amount = ThemeOf(game).title;
    amount.size = 50;
    Label& value =
        Text(panel, "Value", {.at = {0, -14}, .size = {260, 86}, .text = "0.000", .markup = true, .style = amount});
    cabinet.controls.TotalWin_text = value;
    return {goodLuck.GetNode(), won.GetNode()};
}

WinCaptions BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    BuildPanelControls(cabinet,
                       {.spin = Rgb(0xdc2626),
                        .layout = {.balance = {Anchor::Center, {-545, 454}, {300, 116}},
                                   .totalBet = ControlLayout::Below(-640, {220, 108}),
                                   .autoSpin = ControlLayout::Below(300, {230, 92}),
                                   .turbo = ControlLayout::Below(560, {230, 92}),
                                   .freeSpins = {Anchor::Center, {-836, 30}, {200, 190}},
                                   .holdsForAutoSpin = true}},
                       {.paytable = "PaytableEntry_Button"});
    // The bet is the total bet alone: no line bet and no max bet.
    game["LineBet"].SetActive(false);
    cabinet.controls.MaxBet_Button->GetNode().SetActive(false);
    // The hint stands beside the spin button, whose foot is the screen's.
    Node& hint = *cabinet.controls.SlotStart_Button->GetNode().Find("Hint");
    hint.SetPlace({Anchor::Center, {-250, 0}, {240, 70}});
    hint.Require<Label>().SetText("HOLD SPIN\nFOR AUTO");
    return BuildWinPanel(cabinet, PanelSlab(game));
}

} // namespace

void BuildScene(Node& root) {
    Ref<AudioController> sounds;
    CabinetOptions options = Campaign(sounds);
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
    cabinet.game->AddChild("Confetti", {.at = {0, 620}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/confetti")},
                                        .rate = 5,
                                        .life = 10,
                                        .area = {2300, 0},
                                        .direction = {250, 290},
                                        .speed = {40, 90},
                                        .size = {14, 26},
                                        .spin = {-90, 90},
                                        .colors = {Rgb(0xef4444, 0.8f), Rgb(0xfacc15, 0.8f), Rgb(0xf8fafc, 0.8f)},
                                        .prewarm = true});
    cabinet.reels =
        Reels::Build(*cabinet.game, {.symbols = {.speedOf = SpeedOf}, .motion = {.loopEase = Ease::OutQuad}});
    OverlayCells& overlay = OverlayCells::Build(*cabinet.reels, SpeedOf);
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xfacc15), Rgb(0xef4444), Rgb(0x93c5fd), Rgb(0xf8fafc)}},
        {.count = 25,
         .size = {52, 36},
         .radius = 10,
         .enterLog = "run on pointer enter",
         .exitLog = "run on pointer exit",
         .downLog = "run on pointer down",
         .upLog = "run on pointer up"});
    AddTitle(*cabinet.game);
    WinCaptions captions = BuildHud(cabinet);
    UIManager& ui = UIManager::Build(cabinet);
    CampaignSlot& slot = root.Add<CampaignSlot>(cabinet, Rules(), ui, overlay, std::move(captions));
    // Holding SPIN for two seconds starts auto spin.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      2.0f);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_OKRU
