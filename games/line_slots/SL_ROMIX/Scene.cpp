#include "Scene.h"

#include "RomixSlot.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_ROMIX {
namespace {

constexpr int lostAtMiss = 5;
constexpr int stripCells = 24;
/// The lines that the machine was built with, each with its button.
constexpr int machineLines = 5;

SlotOptions Rules() {
    return {.Lines = 1,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .betCue = "bet",
            // A new hand-off's init sets the game up again, from the first bet, and enters it again.
            .handOffSetsUpAgain = true,
            .payload = Kit::LineSlot::SpinPayload::Data,
            .spinSound = SpinSound::None,
            // The spin button's press clicks; the rounds that auto spin starts, and its own button, go without.
            .silentInAutoSpin = true,
            // The spin button serves as the stop in every round, auto spin's too: there is no turbo and no free spin.
            .stopInAutoSpin = true,
            .startGap = 0.1f,
            .debitSeconds = 0.8f,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            .hold = {.minimumSpin = 1.5f},
            .stopGap = 0.2f,
            .pauseAfterWin = 3,
            .pauseAfterLoss = 2,
            // Switching auto spin off has no sound of its own.
            .autoStopClicks = false};
}

// Deep violet space, neon pink and the gold of the lamps.
Theme Neon() {
    return FramedTheme({.accent = Rgb(0xffe066),
                        .dark = Rgb(0x120a36),
                        .rimTop = Rgb(0xc9b8ff),
                        .rimBottom = Rgb(0x5a3fd0),
                        .roundTop = Rgb(0xff4fd8),
                        .roundBottom = Rgb(0x8a1a8c),
                        .titleBottom = Rgb(0xff8a3d),
                        .caption = Rgb(0xd9ccff),
                        .panelRadius = 22,
                        .buttonRadius = 22,
                        .rimWidth = 5});
}

SessionOptions Link() {
    SessionOptions link{
        .keepsEmptyNameSpace = true,
        // A namespace from the platform is taken as it stands: only an empty one is the root namespace.
        .checkedNameSpace = CheckedNameSpace::AsHanded,
        .checksHandOff = true,
        // An absolute address of another scheme is refused. One that is not absolute is taken as any other, closing the
        // link in use, and the link that cannot be made from it is lost: the game says that it cannot connect.
        .schemes = {"http", "https", "ws", "wss"},
        .refusesRelativeAddress = false,
        .keys = JsonKeys::AnyCase,
        .failedStartLosesLink = true,
        .heartbeat = {.warnAtMiss = 2, .lostAtMiss = lostAtMiss, .repeatsWarning = true},
        // Focus back after the limit closes the link again, though the check already did while away,
        // and so does each later time-out: the disconnection popup opens again each time.
        .background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real, .toldAgain = true},
        .exitWait = 0.5,
        .exitClock = TimeBase::Real};
    // The server's "ExitUser" is a message like any other that the game does not know, and is passed over.
    link.exitUser = ExitUser::OrdinaryMessage;
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    link.log.expiredAsDisconnect = true;
    link.log.missingAuth = "[SL-ROMIX] Missing platform authentication.";
    link.log.invalidAddress = "[SL-ROMIX] Invalid authentication payload: {0}";
    link.log.backgroundTimeout = "[SL-ROMIX] Background timeout: closing connection.";
    link.log.focusMessage = "OnFocusChanged: {0} (focused: {1})";
    link.log.error = "Socket Error Message: {0}";
    link.log.missedPong = "";
    link.log.gaveUp = "";
    // The link is set up step by step; a pushed balance, a false socket state and the way out are not logged.
    link.log.setup = "Setup socket manager";
    link.log.socketNamespace = "nameSpace: {0}";
    link.log.socketStateTrue = "my state is True";
    link.log.balanceSync = "";
    link.log.closing = "";
    return link;
}

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    return {// The spin button clicks as the other buttons do; the bet buttons and the info slides have clicks of their
            // own.
            {"spinButton", {"click"}, Cut, "button"},
            {"bet", {"bet"}, Cut, "button"},
            {"info", {"open"}, Cut, "button"},
            {"reelStop", {"stop"}, Effect, "overlap"},
            {"pinballIcon", {"scatter"}, Effect, "overlap"},
            // The reels' and the count's loops start with the sound off too, unheard, at full once it is on again.
            {"spin", {"spin-loop"}, Loop, "wl", 1, true, true},
            {"countLoop", {"count"}, Loop, "count", 1, true, true},
            {"countStop", {"coin"}},
            {"bonusMusic", {"bonus-music"}, Music},
            {"flash", {"tension"}},
            {"shoot", {"whoosh"}},
            {"ballEntered", {"pop"}},
            {"ballHitting", {"bounce"}},
            {"hitAmount", {"reveal"}},
            {"hitSuccess", {"coin"}},
            {"sting", {"fanfare"}},
            {"bigWin", {"big-win"}}};
}

CabinetOptions RomixCabinet() {
    return {.theme = Neon(),
            // The flying saucer, the ringed planet, the rocket and the comet stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            .session = Link(),
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.supports = Supports::LandscapeOnly,
                            .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                            .appliedLog = "Dimensions {0}x{1}, isLandscape: {4}, targetMatch calculated: {3}",
                            .animatesFirstLayout = true},
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface =
                {.conflicts = PopupConflicts::None,
                 .paytableCue = "info",
                 // Every popup opened again while it shows clicks as its first opening did, the disconnection popup
                 // among them.
                 .reopeningClicks = true,
                 .quitGuardedAfterExit = true,
                 // The quit popup's yes alone logs its press.
                 .logsQuitYes = true,
                 // The window's focus and pause, joined, reach the sound first and then the link.
                 .combinesFocus = true,
                 // The host's word of focus is applied as it reads; the window's own focus and pause stay as they were.
                 .hostFocusLeavesWindow = true,
                 // Each report of focus is logged with its value and the focus it makes: the window's as
                 // the two join, the host's as it reads.
                 .logsCombinedFocus = true,
                 .logsHostFocus = true,
                 .about = "Three reels of five rows, and a pinball board that three pinballs on a line set "
                          "going.",
                 // The reconnection popup counts the unanswered pings: "2/5", then "3/5" and "4/5".
                 .popups = {.reconnecting = "Reconnecting...", .missedPongs = "{0}/{1}"},
                 // The music and sound switches click before they change, so that turning the sound off
                 // still clicks and turning it on does not.
                 .make = InterfaceOf<ClickingSwitchesUIManager>()},
            // The music and sound switches are kept from one launch to the next, and changing one lifts the mute of a
            // lost focus. The bonus's music, at full, is the only music: the base game is quiet.
            .audio = [](Node& root) -> AudioController& {
                return root.Add<AudioController>(Cues(), true, true, false, true, 1);
            }};
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, RomixCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The disconnection popup takes the reconnection popup's place.
    cabinet.ui->lostClosesReconnection = true;
    // The host's focus message reaches the session itself, which silences the game or sounds it as the message reads,
    // whatever the window's own focus and pause last were.
    cabinet.session->onFocusMessage.Add(cabinet.ui.Get(),
                                        [audio = cabinet.audio](bool focused) { audio->SetMuteAll(!focused); });
    Node& game = *cabinet.game;
    // The reels and their title scroll away under the pinball board.
    Node& content = Group(game, "GameContent");
    cabinet.reels = Reels::Build(
        content, {.at = {0, -6},
                  .rows = 5,
                  .reels = 3,
                  .cell = {280, 140},
                  // A cell's animator keeps the speed it was built with.
                  .symbols = {.speedOf = [](int) { return 5.f; }, .pulseScale = 1.1f, .pulseSeconds = 0.5f},
                  // A strip of 24 cells that runs at 8350 units a second and lands
                  // from its top with a small overshoot.
                  .motion = {.loopCells = stripCells,
                             .landingCells = stripCells,
                             .landingEase = Ease::OutBack,
                             .landingStrength = 0.9f,
                             .unitsPerSecond = 8350}});
    AddTitle(content, {0, 470}, {620, 110}).GetNode().Add<Pulse>().StartPulse(1.04f, 1.2f);
    // The controls fade away while the pinball board plays.
    Node& baseGameUI = Group(game, "BaseGameUI", {Anchor::Fill});
    cabinet.controls = BuildControls(baseGameUI, {.spin = {Anchor::Center, {720, -150}, {220, 220}},
                                                  .autoSpin = ControlLayout::Below(250, {210, 92}),
                                                  .maxBet = ControlLayout::Below(-164, {84, 84}),
                                                  .turbo = ControlLayout::Below(520, {92, 92}),
                                                  .spinStyle = PanelSpin(game, Rgb(0xff4fd8))});
    // The menu's items slide out as one strip, 250 up over 0.1 s.
    cabinet.ui->AddMenu(game).strip = {0, 250};
    cabinet.ui->AddExitButton(game);

    RomixParts parts{
        .lines = LineImages::Build(*cabinet.reels, {.count = machineLines,
                                                    .look = {.colors = {Rgb(0xffe066), Rgb(0xff4fd8), Rgb(0x6ef0ff),
                                                                        Rgb(0x9dff6b), Rgb(0xff8a3d)}}}),
        .fadingLines = machineLines,
        .pinball =
            PinballBoard::Build(*cabinet.features, content, baseGameUI, *cabinet.session, *cabinet.audio, *cabinet.ui),
        .interface = RomixInterface::Build(cabinet, content)};
    // Between the machine's pay chart and the line numbers.
    Node& lineWin = Panel(cabinet.reels->GetNode(), "LineWin",
                          {.at = {-615, 0},
                           .size = {190, 80},
                           .fill = Rgb(0x120a36, 0.86f),
                           .radius = 42,
                           .border = Rgb(0xffe066),
                           .borderWidth = 3});
    parts.LineWinText = SpriteDigits(Title(lineWin, "Amount", {.size = {170, 60}, .fontSize = 48}), "digits");
    parts.LineWinPanel = lineWin;
    root.Add<RomixSlot>(cabinet, Rules(), std::move(parts));
    // The buttons grow by a tenth under the pointer, in 0.2 s.
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_ROMIX
