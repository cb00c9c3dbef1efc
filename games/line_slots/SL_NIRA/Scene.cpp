#include "Scene.h"

#include "ParadeSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_NIRA {
namespace {

using Id = ParadeSlot::SymbolId;

SlotOptions Rules() {
    return {.Lines = 9,
            .startGap = 0,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // 0.8 s after the answer, which the stop button cuts short; none with turbo or in free spins.
            .hold = {.steps = 8, .step = 0.1f, .hurried = 0},
            .stopGap = 0.1f,
            .stopCue = "spinStop",
            .spinSound = SpinSound::AtWins,
            .tiers = {5, 10, 15},
            // Every stop of auto spin clicks: its button's, free spins won in it, and a spin refused for the
            // balance, with auto spin on or off.
            .autoStopClicks = false,
            .autoSpinEndClicks = true,
            .refusalStopClicks = true,
            .logsFreeSpinAward = true,
            // The board counts the spin that is about to start.
            .freeSpinCountedAfterPause = true,
            .spinLog = "current bet is {}"};
}

// Vermilion lacquer and beaten gold, for the spring parade through the old town.
Theme Lacquer() {
    return FramedTheme({.accent = Rgb(0xffc93c),
                        .dark = Rgb(0x2a0707),
                        .rimTop = Rgb(0xffe9a3),
                        .rimBottom = Rgb(0xa8650f),
                        .roundTop = Rgb(0xc9271f),
                        .roundBottom = Rgb(0x6e0d0b),
                        .titleBottom = Rgb(0xffa420),
                        .caption = Rgb(0xffd98a),
                        .panelRadius = 14,
                        .buttonRadius = 14,
                        .rimWidth = 5});
}

/// An init is logged as it came, as it is read and, the first, once more; an answer as it is read and once more as
/// it is taken. The link's socket is followed by " done" once it is taken; a pushed balance is not logged.
SessionLog ParadeLog() {
    SessionLog log = EchoedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.receivedAnswer = "JSON OBJECT {0}";
    log.init = "JSON OBJECT {0}";
    log.firstInit = "{0}";
    // The first init of the session, not again after a later hand-off.
    log.firstInitOnlyOnce = true;
    log.handOff = handOffLine;
    log.setup = "";
    log.socketTaken = " done";
    return log;
}

CabinetOptions ParadeCabinet() {
    return {.theme = Lacquer(),
            // The firecracker, the fireworks, the lion and the tangerine stand at the backdrop's edges, by day and by
            // night.
            .bareBackdrop = "bare-backdrop",
            .otherBackdrops = {{"backdrop-night", "bare-backdrop-night"}},
            // The window's own focus counts towards the background limit, on the frame clock.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        .background = {.source = FocusSource::Application,
                                       .toldAtEveryCheck = true,
                                       // A word of lost focus while away starts the minute over.
                                       .repeatedLossRestarts = true},
                        .log = ParadeLog()},
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                            .animatesFirstLayout = true},
            .cues = {{"megaWin", {"fanfare"}, Cue::Kind::Cut, "wl"}, {"freeSpin", {"bonus"}, Cue::Kind::Cut, "wl"}},
            // A music or sound switch turned while the game is away from the window is heard at once, and the return
            // gives every source back the mute it had as the game went away.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did, the disconnection
                          // popup as a second minute away opens it again.
                          .reopeningClicks = true,
                          // The switch that brings the sound back is heard to click.
                          .soundOnClickHeard = true,
                          // Each report of the window's focus or pause stands by its own value, for the sound and
                          // the minute in the background alike: a resume brings the game to the front while focus is
                          // still away.
                          .combinesFocus = true,
                          .eachReportApplies = true,
                          // Each is logged as the focus it makes, and the host's message as it reads.
                          .logsWindowFocus = true,
                          .logsHostFocus = true,
                          .logsWayOut = true,
                          // A sign-in elsewhere is only logged.
                          .showsAnotherDevice = false,
                          .winPopup = {.countSeconds = 5,
                                       .closeSeconds = 6,
                                       .timedCloseClicks = false,
                                       // A tap closes it as a popup closes, with the backdrop; its time hides it alone.
                                       .skipHidesBackdrop = true,
                                       .shower = "coin",
                                       .timedCloseLog = {"Delayed call triggered", "CheckPopups false"},
                                       .cue = "megaWin"},
                          .freeSpinPopup = {.seconds = 2,
                                            .closeHidesBackdrop = true,
                                            .hasStartButton = true,
                                            .awardText = "{} free spins of the festival night"},
                          // The music and sound switches click before they turn.
                          .make = InterfaceOf<ClickingSwitchesUIManager>()}};
}

// A glow behind the win, lit while a round's win shows.
Node& BuildWinGlow(Node& game) {
    Node& glow = Picture(game, "TotalWinGlow",
                         {.at = {560, 452}, .size = {460, 190}, .sprite = "win-glow", .blend = Blend::Additive})
                     .GetNode();
    glow.Add<Pulse>().StartPulse(1.08f, 0.6f);
    glow.SetActive(false);
    return glow;
}

void BuildHud(Cabinet& cabinet) {
    // The number of lines, always nine, reads first along the row of bets.
    BuildPanelControls(cabinet, {.spin = Rgb(0xd4281e),
                                 .layout = {.lineBet = ControlLayout::Below(-670, {150, 108}),
                                            // Above the lion at the backdrop's left edge.
                                            .freeSpins = {Anchor::Center, {-840, 305}, {170, 150}},
                                            .tintsTurbo = false,
                                            .lines = ControlLayout::Below(-845, {170, 108})},
                                 .slabRim = {}});
    cabinet.controls.Lines_Image->SetSprite("lines-icon");
}

// Three pages: the eight paying symbols' multipliers, the specials in the server's words, and all of a kind. The
// arrows turn them; a dot for each page under them shows the one that is open.
ParadeRules& BuildPaytable(Cabinet& cabinet) {
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 3, .wraps = true, .lights = true});
    return ParadeRules::Build(pages.Page(0), Id::blueWild, pages.Page(1), pages.Page(2),
                              {SymbolSprite(Id::blueWild), SymbolSprite(Id::goldWild), SymbolSprite(Id::scatter)});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, ParadeCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.audio->indexedEffects = {"spin", "win", "lose", "spinStop", "megaWin", "freeSpin"};
    cabinet.game->AddChild("Sparks", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 5,
                                        .life = 9,
                                        .area = {2200, 0},
                                        .direction = {80, 100},
                                        .speed = {40, 80},
                                        .size = {6, 14},
                                        .colors = {Rgb(0xffd36b, 0.7f), Rgb(0xff4a2a, 0.6f)},
                                        .prewarm = true});
    cabinet.reels =
        Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) { return id < Id::blueWild ? 14 : 24; },
                                                 .pulseScale = 1.12f,
                                                 .pulseSeconds = 0.45f},
                                     .motion = {.loopCells = 5, .loopSeconds = 0.07f, .loopEase = Ease::OutQuad}});
    AddTitle(*cabinet.game).GetNode().Add<Pulse>().StartPulse(1.04f, 1.2f);
    ParadeParts parts{
        .lines = LineImages::Build(*cabinet.reels, {.look = {.colors = {Rgb(0xffd34d), Rgb(0xff6b4a), Rgb(0x7fe0ff),
                                                                        Rgb(0xb6ff6b), Rgb(0xff9de0)}},
                                                    .dim = Rgb(0x140404, 0.68f)}),
        .goldColumns = GoldColumns::Build(*cabinet.reels, Id::goldWild),
        .allOfAKind = AllOfAKind::Build(*cabinet.features),
        .rules = {},
        .TotalWinObject = BuildWinGlow(*cabinet.game)};
    BuildHud(cabinet);
    parts.rules = BuildPaytable(cabinet);
    root.Add<ParadeSlot>(cabinet, Rules(), std::move(parts));
    // A press shrinks a button to 0.8 in 0.2 s and lets it go back; the pointer passing over it changes nothing.
    cabinet.AnimateButtons({});
    // Each frame animation logs its stop, with the name of what it plays on.
    for (const Ref<ImageAnimation>& frames : root.GetAllInChildren<ImageAnimation>(Search::All))
        frames->stopLog = " Stop animation called ";
}

} // namespace Platform::Games::SL_NIRA
