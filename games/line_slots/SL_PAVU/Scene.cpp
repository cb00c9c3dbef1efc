#include "Scene.h"

#include "ForgeSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_PAVU {
namespace {

using Id = ForgeSlot::SymbolId;

SlotOptions Rules() {
    return {
        .Lines = 0,
        // The win reads "0.00" from the spin's start until its own amount shows.
        .roundStartWinFormat = "F2",
        // The press writes the win's 0 before the balance is looked at, a refused spin's too.
        .winAtPress = WinAtPress::Zeroed,
        // The line buttons and the win lines read the table of the latest init: a line that it no longer holds draws
        // nothing.
        .laterInitLines = LaterInitLines::All,
        .payload = SpinPayload::SentDeta,
        // The reels' loop has a source of its own, beside the lines' win sound, and both stop as the last reel rests.
        .spinSound = SpinSound::AtWins,
        // A balance pushed while the stake counts down is written over by the count until it ends.
        .syncStopsDebit = false,
        // A spin refused for the balance gives the buttons back at once.
        .refusalLock = 0,
        .hold = {.hurried = 0.1f, .hurriesStops = true},
        // The old keys light whenever the vault opens.
        // A result that leaves out its wins has none: its win shows without lines.
        .absentWins = AbsentWins::AsNone,
        .featureSymbols = {.jackpot = Id::jackpot, .scatter = Id::scatter, .bonus = Id::bonus, .bonusOnTrigger = true},
        .tiers = {5, 10, 15},
        // Auto spin's stop button makes no sound of its own.
        .autoStopClicks = false,
        // Each spin logs its bet index before the request.
        .spinLog = "{}"};
}

// Soot and iron lit from below: ember orange, molten gold and a rim of hot brass.
Theme Embers() {
    return FramedTheme({.accent = Rgb(0xf97316),
                        .dark = Rgb(0x17110d),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0x9a3412),
                        .roundTop = Rgb(0x57534e),
                        .roundBottom = Rgb(0x1c1917),
                        .titleBottom = Rgb(0xfb923c),
                        .caption = Rgb(0xfed7aa),
                        .panelRadius = 8,
                        .buttonRadius = 10,
                        .roundRadius = 18,
                        .rimWidth = 6});
}

/// Each hand-off is logged with its address and namespace; each init as it came and as it is read; the server's
/// "ExitUser" is told as it reads, then as the way out begins.
SessionLog ForgeLog() {
    SessionLog log = EchoedLinkLog();
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    log.exitUser = "{0}";
    log.exitUserAgain = "Dispose my Socket";
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.receivedAnswer = "";
    return log;
}

CabinetOptions Forge() {
    return {.theme = Embers(),
            // The anvil and the quenching barrel stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        .log = ForgeLog()},
            .orientation = sizeLoggedQuickTurnFromStart,
            .cues = {{"spin", {"spin-loop"}, Cue::Kind::Loop, "spin", 0.7f}},
            .interface = {.conflicts = PopupConflicts::None,
                          .logsWake = true,
                          // Its close at its time empties the amount; a tap leaves the figure reached.
                          .winPopup = {.closeHidesBackdrop = true, .timedCloseAmount = ""}}};
}

void BuildHud(Cabinet& cabinet) {
    Menu& menu =
        BuildPanelControls(cabinet, {.spin = Rgb(0xea580c),
                                     // The lines stand by the spin button's right, the auto spin and turbo beyond them,
                                     // clear of the menu's corner in windows no wider than the game.
                                     .layout = {.autoSpin = ControlLayout::Below(445, {200, 92}),
                                                .turbo = ControlLayout::Below(670, {210, 92}),
                                                .lines = ControlLayout::Below(225, {180, 108}),
                                                // Turbo whitens its picture as it goes on and never greys it.
                                                .tintsTurbo = false},
                                     .slabRim = 4,
                                     // The menu folds out upwards from its corner, 130 apart, each item in a tenth of a
                                     // second more than the one below.
                                     .menuStep = {0, 130}});
    menu.staggers = true;
    // Closed, the items fold back to 5 above the button's foot.
    menu.restsAt = 5;
    cabinet.controls.Lines_text->SetText("12");
    cabinet.controls.Lines_Image->SetSprite("lines-icon");
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // The arrows alone turn the pages, and stay on at either end, where a press clicks and turns nothing.
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .arrowsAlwaysOn = true});
    // Every symbol but the specials, which have a page of their own; each card shows the pays of its own picture.
    paytable.fillsById = true;
    paytable.AddPays(pages.Page(0), {0, 1, 2, 3, 4, 5, 6, 11, 12},
                     {.cell = {360, 190}, .columns = 3, .spacing = {24, 20}});
    paytable.AddSpecials(
        pages.Page(1), {.cell = {720, 200}, .columns = 2, .spacing = {30, 30}},
        {{"SCATTER", Id::scatter}, {"BONUS", Id::bonus}, {"WILD", Id::wild}, {"JACKPOT", Id::jackpot}});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Forge();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    // A switch turned while the game is away ends the silence for its own sounds, and the return keeps it.
    options.switchesHeardUnderMute = true;
    // Each focus and pause report of the window sets the silence by its own value: a resume is heard while focus is
    // still away.
    options.eachReportSetsMute = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Sparks", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 7,
                                        .life = 5,
                                        .area = {2000, 40},
                                        .direction = {70, 110},
                                        .speed = {60, 160},
                                        .size = {6, 16},
                                        .colors = {Rgb(0xfdba74, 0.7f), Rgb(0xfacc15, 0.6f)},
                                        .prewarm = true});
    // Loading a symbol's frames leaves the cell's animator at the speed it was built with.
    cabinet.reels = Reels::Build(
        *cabinet.game,
        {.cell = {250, 220}, .symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xfb923c), Rgb(0xfde047), Rgb(0xfca5a5), Rgb(0xe7e5e4)}},
        {.count = 12,
         .size = {60, 54},
         .radius = 8,
         .enterLog = "run on pointer enter",
         .exitLog = "run on pointer exit",
         .downLog = "run on pointer down",
         .upLog = "run on pointer up",
         // The twelve buttons stand whatever the table holds: they read it as they are pointed at.
         .allStand = true});
    AddTitle(*cabinet.game);
    BuildHud(cabinet);
    BuildPaytable(cabinet);
    // The popups stand apart: each that closes takes the backdrop with it, whatever still shows, unless the game is
    // lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<ForgeSlot>(cabinet, Rules());
}

} // namespace Platform::Games::SL_PAVU
