#include "Scene.h"

#include "AlmanacSlot.h"
#include "Paytable.h"
#include "kit/line_slot/AutoSpinManager.h"

namespace Platform::Games::SL_FAXU {
namespace {

SlotOptions Rules() {
    return {.Lines = 10,
            .openingBalanceFormat = "F2",
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .handOffSetsUpAgain = true,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .payload = SpinPayload::SentDeta,
            .sentDetaKeys = {"betIndex", "Event", "cardSelected", "lastWinning", "index"},
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A manual spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // Turbo hurries the stops as the stop button does; free spins wait as manual spins do.
            .hold = {.hurried = 0.1f, .hurriesStops = true, .freeSpinsHurry = false},
            .featureSymbols = {.freeSpin = AlmanacSlot::almanac},
            .tiers = {5, 10, 15},
            .winPulseScale = 1.2f,
            .winPulsesAtRoundEnd = true,
            .pauseAfterWin = 2,
            .pauseAfterLoss = 0.2f,
            .freeSpinsLeftText = "{} Free Spins Remaining"};
}

Theme Study() {
    return FramedTheme({.accent = Rgb(0xa78bfa),
                        .dark = Rgb(0x1e1b4b),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0xb45309),
                        .roundTop = Rgb(0x4c1d95),
                        .roundBottom = Rgb(0x1e1b4b),
                        .titleBottom = Rgb(0xfde68a),
                        .caption = Rgb(0xddd6fe),
                        .panelRadius = 18,
                        .buttonRadius = 22});
}

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    // The book's opening and each cell that its symbol fills play the same sound.
    std::vector<Cue> cues{{"FreeSpin", {"whoosh"}, Cut, "wl"}, {"Wosh", {"whoosh"}, Cut, "wl"}};
    // The wheel's and the pick's music and sounds play on with the player's switches off.
    std::ranges::copy(BonusCuesBesideSwitches(), std::back_inserter(cues));
    return cues;
}

CabinetOptions Study(SessionOptions session) {
    return {.theme = Study(),
            .bareBackdrop = "bare-backdrop", // The candle and the scroll stand at the backdrop's edges.
            .session = std::move(session),
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .ignoresEmptyText = true,
                            .animatesFirstLayout = true},
            .cues = Cues(),
            // A switch turned while the game is in the background is heard at once for its own sounds, and stands
            // after the return; the other sounds stay silent until then.
            .switchesHeardUnderMute = true,
            .interface = {.conflicts = PopupConflicts::None,
                          // The link's return takes the reconnecting and disconnection popups away in silence.
                          .steadyCloseClicks = false,
                          .quitGuardedAfterExit = true,
                          // Each report of the window's focus or pause is logged as the host's focus message is, with
                          // what the two make together: in front only while focused and not paused.
                          .logsCombinedFocus = true,
                          .winPopup = {.countSeconds = 1,
                                       .closeSeconds = 5.5f,
                                       .timedCloseClicks = false,
                                       .skipClicks = false,
                                       .shower = "fx/star",
                                       .skipLog = {},
                                       .amountFormat = "F2",
                                       // Each frame of its second shows the share of the second gone by.
                                       .countEase = Ease::Linear,
                                       .headers = {"Big Win", "Huge Win", "Mega Win", "Total Win"},
                                       .countDelay = 1,
                                       .clock = TimeBase::Game,
                                       // A tap or the close at its time leaves the amount at "0".
                                       .closedAmount = "0"}}};
}

SessionOptions Guarded() {
    return {.keepsEmptyNameSpace = true,
            .exitUser = ExitUser::LeaveGame,
            .errors = SocketErrors::LoseLink,
            // "gambleInit" carries the player too, but leaves the balance alone.
            .balanceIds = {"initData", "ResultData", "gambleDraw", "gambleCollect", "bonusResult"},
            .background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real},
            .deafAfterBackground = true,
            .freesInputOnLoss = true,
            .exitClock = TimeBase::Real,
            // Every socket error is a warning, and handled as the socket's disconnect; the minute away closes the
            // link without a line, and a pushed balance is shown without one. The server's "ExitUser" is told as it
            // came, and the way out without a word.
            .log = {.error = "[SocketIO] Connection error: {0}",
                    .errorLevel = Log::Level::Warning,
                    .errorAsDisconnect = true,
                    .backgroundTimeout = "",
                    .balanceSync = "",
                    .closing = "",
                    .exitUser = "{0}",
                    // Only a state of true is told, with the value as it came.
                    .socketStateTrue = "my state is {0}"}};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    BuildPanelControls(cabinet, {.spin = Rgb(0x7c3aed),
                                 .layout = {.lineBet = ControlLayout::Below(-690, {150, 108}),
                                            // Between the line numbers on the right of the reels and the bar's margin.
                                            .freeSpins = {Anchor::Center, {830, 100}, {186, 250}},
                                            .lineBetCaption = "LINES",
                                            .freeSpinsCaption = "THE BOOK"}});
    cabinet.controls.FSnum_text->SetWrap(true);
    // Clear below the number of the last line.
    return TextButton(game, "Gamble", {.at = {735, -352}, .size = {170, 84}, .text = "GAMBLE", .color = Rgb(0xdc2626)});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Study(Guarded());
    // An address that is not absolute fails the hand-off, to the platform, and opens nothing.
    options.session.badAddressFailsHandOff = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    cabinet.game->AddChild("Dust", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                        .rate = 6,
                                        .life = 12,
                                        .area = {2400, 0},
                                        .direction = {80, 100},
                                        .speed = {25, 45},
                                        .size = {6, 14},
                                        .prewarm = true});
    // The strip is drawn once as the spin starts: each pass shows it again, and only the result cells change.
    cabinet.reels = Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) { return id < 9 ? 12 : 30; }},
                                                 .motion = {.loopCells = 15,
                                                            .refillsEachPass = false,
                                                            .loopSeconds = 0.6f,
                                                            .loopEase = Ease::Linear,
                                                            .landingSeconds = 0.6f,
                                                            .landingEase = Ease::OutQuad}});
    // A line's number shows and hides its line's one picture, a won line's too.
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xfde68a), Rgb(0xc4b5fd), Rgb(0x5eead4)}},
                                 {.count = 10, .size = {64, 52}, .radius = 26, .previewHidesWinLine = true});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    AlmanacSlot& slot = root.Add<AlmanacSlot>(cabinet, Rules(), offer, BuildRules(*cabinet.ui, *cabinet.audio));
    // Holding the spin button starts auto spin too.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      1.5f);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_FAXU
