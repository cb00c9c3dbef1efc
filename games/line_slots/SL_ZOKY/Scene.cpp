#include "Scene.h"

#include "CustomButton.h"
#include "LoungeSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_ZOKY {
namespace {

using Id = LoungeSlot::SymbolId;

SlotOptions Rules() {
    return {
        .Lines = 0,
        .openingBalanceFormat = "F2",
        // The last win stays in its label while the next spin turns, until that spin's answer gives its own.
        .winClearsAtSpin = false,
        // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
        .laterInitLines = LaterInitLines::WinCells,
        .initialMatrix = {{6, 10, 11, 11, 10}, {7, 9, 9, 9, 7}, {11, 11, 2, 10, 11}},
        .payload = SpinPayload::SentDeta,
        // The reels' loop plays on through the last landing, until the win lines or a loss end it.
        .spinSound = SpinSound::AtWins,
        // The spin and auto-spin buttons sound as they are pressed; the rounds of auto spin go in silence.
        .spinSoundOnPressOnly = true,
        // A balance pushed while the stake counts down is written over by the count until it ends, and the spin's end
        // shows its answer's balance.
        .syncStopsDebit = false,
        .settlesOnAnswerBalance = true,
        // A round that fails has no answer of its own: it ends on the player's latest balance.
        .failedRoundTakesServerBalance = true,
        // Turbo waits 0.1 s after the answer and then lands every reel without a gap, as the stop button does.
        .hold = {.hurried = 0.1f, .hurriesStops = true},
        // A spin refused for the balance gives the buttons back at once.
        .refusalLock = 0,
        // A result that leaves out its wins has none: its win shows without lines.
        .absentWins = AbsentWins::AsNone,
        .featureSymbols = {.jackpot = Id::jackpot, .scatter = Id::scatter, .bonus = Id::bonus, .bonusOnTrigger = true},
        .tiers = {10, 15, 20},
        .jackpotSkipsTiers = true,
        .pauseAfterWin = 2,
        .pauseAfterLoss = 0.2f,
        // Each spin logs its bet index before the request.
        .spinLog = "{}"};
}

// A departure lounge after midnight: deep ink blue, runway coral and the brass of old luggage fittings.
Theme Runway() {
    return FramedTheme({.accent = Rgb(0xfb7185),
                        .dark = Rgb(0x0b1030),
                        .rimTop = Rgb(0xfde4b4),
                        .rimBottom = Rgb(0x9f5a2a),
                        .roundTop = Rgb(0x334188),
                        .roundBottom = Rgb(0x111640),
                        .titleBottom = Rgb(0xf472b6),
                        .caption = Rgb(0xfcd9c4),
                        .panelRadius = 20,
                        .buttonRadius = 26,
                        .roundRadius = 40,
                        .rimWidth = 4});
}

/// Each message is logged as it came and as it is read.
SessionLog LoungeLog() {
    SessionLog log = EchoedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.receivedAnswer = "{0}";
    // The lounge does not listen to "alert".
    log.alert = "";
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    return log;
}

CabinetOptions Lounge() {
    using Sound = Sources;
    return {
        .theme = Runway(),
        .bareBackdrop = "bare-backdrop", // The aeroplane and the starry night stand at the backdrop's edges.
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        .session = {.trimsNameSpace = false,
                    .entering = Entering::ByGame,
                    .exitUser = ExitUser::DropLink,
                    .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                    // The blocker stands from the start until the game is entered; a later hand-off leaves the game in
                    // play at hand.
                    .handOffShowsBlocker = false,
                    .log = LoungeLog()},
        .orientation = sizeLoggedQuickTurnFromStart,
        // The types that the switches mute; the suitcases' source is in none.
        .sources = {{"bg", {Sound::bg_adudio}},
                    {"button", {Sound::audioPlayer_button, Sound::audioSpin_button}},
                    {"wl", {Sound::audioPlayer_wl}},
                    {"all",
                     {Sound::audioPlayer_wl, Sound::bg_adudio, Sound::audioPlayer_button, Sound::audioSpin_button}}},
        // Each report of the combined focus logs what it makes of it, as the host's message does.
        // The way out is taken in silence.
        .interface = {.exitClicks = false,
                      .combinesFocus = true,
                      // Each report of the window's focus or pause stands by its own value: a resume brings the game to
                      // the front while focus is still away.
                      .eachReportApplies = true,
                      .logsCombinedFocus = true,
                      // The host's message is logged as it reads.
                      .logsHostFocus = true,
                      // A popup counts its win up in 3 s and closes itself 4 s after opening; before that only
                      // its button closes it, never a tap on its backdrop.
                      .winPopup = {.exitName = "WinExitBtn",
                                   .countSeconds = 3,
                                   .closeSeconds = 4,
                                   .closeHidesBackdrop = true,
                                   .skipLog = {},
                                   .skips = false,
                                   .closedAmount = ""}}};
}

void BuildHud(Cabinet& cabinet) {
    BuildPanelControls(
        cabinet,
        {.spin = Rgb(0xe11d48),
         .layout = {.autoSpin = ControlLayout::Below(260, {220, 92}), .turbo = ControlLayout::Below(500, {220, 92})},
         // Its items slide down from the top corner one after another, 200 apart, item i in 0.1 (i + 1) s.
         .menu = {Anchor::TopRight, {-40, -32}, {92, 92}},
         .menuStep = {0, -200}})
        .staggers = true;
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // The server's multipliers as they stand, whatever the bet.
    paytable.showsAmounts = false;
    // A count that pays nothing keeps its row, empty, so that each count stands in its own row.
    paytable.keepsEmptyRows = true;
    // An arrow at either end still takes its press, which clicks and turns nothing.
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .pageButtons = true, .arrowsAlwaysOn = true});
    paytable.AddPays(pages.Page(0), 0, Id::bonus, {.cell = {360, 190}, .columns = 3, .spacing = {24, 20}});
    paytable.AddSpecials(
        pages.Page(1), {.cell = {720, 200}, .columns = 2, .spacing = {30, 30}},
        {{"SCATTER", Id::scatter}, {"BONUS", Id::bonus}, {"WILD", Id::wild}, {"JACKPOT", Id::jackpot}});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Lounge();
    auto sounds = std::make_shared<Ref<AudioController>>();
    options.audio = OwnAudio(sounds, LoungeSound());
    auto lounge = std::make_shared<Ref<UIManager>>();
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    UIManager::Handing(options.interface, lounge);
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    UIManager& ui = UIManager::Build(cabinet, **sounds);
    *lounge = ui;
    // Runway lights drifting past the lounge's window.
    cabinet.game->AddChild("RunwayLights", {.at = {0, 520}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 5,
                                        .life = 6,
                                        .area = {2200, 30},
                                        .direction = {-10, 10},
                                        .speed = {80, 180},
                                        .size = {8, 18},
                                        .colors = {Rgb(0xfb7185, 0.6f), Rgb(0xfde4b4, 0.5f)},
                                        .prewarm = true});
    // Loading a symbol's frames leaves the cell's animator at the speed it was built with.
    cabinet.reels = Reels::Build(
        *cabinet.game,
        {.cell = {250, 220}, .symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    const std::vector<Color> lineColors{Rgb(0xfb7185), Rgb(0xfde4b4), Rgb(0x93c5fd), Rgb(0xf9a8d4), Rgb(0xfcd34d)};
    CompanionOverlays& overlays = CompanionOverlays::Build(*cabinet.reels);
    // The lines are drawn objects of the lounge's own, which the buttons switch on; the template's draw none.
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.colors = lineColors},
                                                     {.count = 15,
                                                      .size = {56, 50},
                                                      .radius = 14,
                                                      .previews = false,
                                                      .enterLog = "run on pointer enter",
                                                      .exitLog = "run on pointer exit",
                                                      .downLog = "run on pointer down",
                                                      .upLog = "run on pointer up"});
    SceneLines& lines = SceneLines::Build(*cabinet.reels, lineColors);
    AddTitle(*cabinet.game);
    BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<LoungeSlot>(cabinet, Rules(), ui, **sounds, lines, overlays);
    cabinet.AnimateButtons({.pressed = 0.94f});
    // The spin arrow lights up in brass under a press.
    Button& spin = *cabinet.controls.SlotStart_Button;
    spin.GetNode().Add<CustomButton>(spin, Assets::GetSprite("spin-pressed"));
}

} // namespace Platform::Games::SL_ZOKY
