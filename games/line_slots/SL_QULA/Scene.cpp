#include "Scene.h"

#include "NovaSlot.h"
#include "kit/line_slot/Overlays.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_QULA {
namespace {

using Id = NovaSlot::SymbolId;

SlotOptions Rules() {
    return {.Lines = 10,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .maxBetChecksBalance = true,
            .handOffSetsUpAgain = true,
            .payload = SpinPayload::Data,
            .spinSound = SpinSound::None,
            .startGap = 0,
            // A spin refused for the balance gives the spin button back at once.
            .refusalLock = 0,
            // Eight frames after the answer, which the stop button cuts short; none with fast spins or in the flare,
            // where every reel lands at once.
            .hold = {.steps = 8, .step = 0, .hurried = 0, .hurriesStops = true},
            // A reel stops as its loop comes round: the first at the end of the pass it is on, each next one, a frame
            // later, at the end of its next pass.
            .stopGap = 0,
            .finishesPass = true,
            // Every reel sounds its stop as it lands, also when a stop or fast spins hurry them.
            .stopCue = "spinStop",
            .stopCueEveryReel = true,
            // Stopping auto spin makes no sound of its own; pressed while a round turns, the stop stays where it is,
            // unusable, until that round is over.
            .autoStopClicks = false,
            .autoStopWaitsForRound = true};
}

// Deep space and prism light: gems and sevens under a nova.
Theme Prism() {
    return FramedTheme({.accent = Rgb(0x7cf3ff),
                        .dark = Rgb(0x0b0620),
                        .rimTop = Rgb(0xd9c7ff),
                        .rimBottom = Rgb(0x5a3cc8),
                        .roundTop = Rgb(0x3a2470),
                        .roundBottom = Rgb(0x140b33),
                        .titleBottom = Rgb(0xff7ad9),
                        .caption = Rgb(0xb9a8ff),
                        .panelRadius = 22,
                        .buttonRadius = 22,
                        .rimWidth = 4});
}

CabinetOptions NovaCabinet() {
    return {.theme = Prism(),
            // The gem, the glowing star, the sparkles and the ringed planet stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            // The server's "ExitUser" is no message of this game; the background limit runs on the real clock.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .keys = JsonKeys::AnyCase,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .background = {.clock = TimeBase::Real},
                        .exitClock = TimeBase::Real,
                        .log = {.backgroundTimeout = "[SocketIO] Background timeout - closing connection",
                                .balanceSync = "",
                                .closing = "",
                                .expiredAsDisconnect = true,
                                .authReceived = "[SocketIO] Auth received",
                                .setup = "Setup socket manager",
                                .socketNamespace = "Namespace used :{0}",
                                .socketStateTrue = "my state is True",
                                .socketStateFalse = "my state is False"}},
            // An empty size is ignored as it comes, without a word.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                            .emptyTextKeepsPending = true,
                            .animatesFirstLayout = true},
            .cues = {{"megaWin", {"fanfare"}, Cue::Kind::Cut, "wl"},
                     {"bigwin", {"big-win"}, Cue::Kind::Cut, "wl"},
                     {"Star", {"wild"}, Cue::Kind::Effect, "wl"}},
            // A turn of either switch ends the silence of a lost focus.
            .settingsLiftMute = true,
            // The window's focus and pause make one focus, which also looks the win visuals over on each return.
            .interface = {
                .conflicts = PopupConflicts::None,
                // Every popup opened again while it shows clicks as its first opening did, the disconnection popup
                // among them.
                .reopeningClicks = true,
                // Each switch's knob slides 108 across.
                .switchTravel = 108,
                .combinesFocus = true,
                // Each report of the window's focus or pause logs the two as one; the host's word logs as it reads.
                .logsCombinedFocus = true,
                .logsHostFocus = true,
                // The host's word of focus is applied as it reads; the window's own focus and pause stay as they were.
                .hostFocusLeavesWindow = true,
                .make = InterfaceOf<NovaPopups>()}};
}

// The line bet's minus stands as far in from the window's side as the menu in a window as narrow as the game.
constexpr Vec2 lineBetAt{-772, -452};
constexpr float lineStepGap = 114;
constexpr Vec2 speedAt{560, -452};

Button& SpeedButton(Node& game, std::string name, std::string text, std::string icon) {
    return TextButton(game, std::move(name),
                      {.at = speedAt,
                       .size = {230, 92},
                       .text = std::move(text),
                       .icon = std::move(icon),
                       .style = ThemeOf(game).roundButton,
                       .fontSize = 32});
}

void BuildHud(Cabinet& cabinet, NovaParts& parts) {
    Node& game = *cabinet.game;
    cabinet.controls = BuildControls(game, {.lineBet = ControlLayout::Below(lineBetAt.x, {160, 108}),
                                            .totalBet = ControlLayout::Below(-420, {200, 108}),
                                            .maxBet = ControlLayout::Below(-186, {84, 84}),
                                            .turbo = ControlLayout::Below(speedAt.x, {230, 92}),
                                            .spinStyle = PanelSpin(game, Rgb(0xb23cff))});
    const LineSteppers steppers = AddLineSteppers(cabinet, lineBetAt, lineStepGap);
    parts.LineBetMinus_Button = steppers.minus;
    parts.LineBetPlus_Button = steppers.plus;
    parts.NormalSpinSpeed_Button = SpeedButton(game, "SpeedNormal", "NORMAL", "gauge");
    parts.FastSpinSpeed_Button = SpeedButton(game, "SpeedFast", "FAST", "zap");
    cabinet.controls.lockedWithGroup.push_back(parts.NormalSpinSpeed_Button);
    cabinet.controls.lockedWithGroup.push_back(parts.FastSpinSpeed_Button);
    // Under the total bet's number, as far in from the foot as the bar keeps from the window's edges.
    parts.gauge = ProgressBar(game, "BetGauge", {.at = {-420, -504}, .size = {200, 10}, .fill = Rgb(0x7cf3ff)});
    // No sliding menu: the paytable and the settings each open from a button of their own, where the menu would stand.
    cabinet.ui->AddPopupButtons(
        game, {.paytableAt = UIManager::menuCorner,
               .settingsAt = {Anchor::BottomRight, UIManager::menuCorner.at + Vec2{0, 125}, {92, 92}}});
    cabinet.ui->AddExitButton(game);
}

// A dimming veil over each cell, the middle reel's stack, and the rainbows of reels 1 to 3.
void BuildBoard(Cabinet& cabinet, NovaParts& parts) {
    Reels& reels = *cabinet.reels;
    Node& holder = reels.GetNode();
    const Vec2 cell = reels.Options().cell;
    Node& dims = Group(holder, "Dim");
    PicturesOverCells(dims, reels, {.size = cell, .color = Rgb(0x07031a, 0.66f)});
    parts.dims = dims;
    for (int row = 0; row < 3; ++row) {
        Node& stack =
            Picture(
                holder, fmt::format("Stack{}", row),
                {.at = reels.CentreOf({row, 2}), .size = cell * 1.1f, .sprite = "stack-glow", .blend = Blend::Additive})
                .GetNode();
        stack.Add<Pulse>().StartPulse(1.06f, 0.4f);
        stack.SetActive(false);
        parts.stack[std::size_t(row)] = stack;
    }
    for (int reel = 1; reel <= 3; ++reel) {
        Image& rainbow = Picture(holder, fmt::format("Rainbow{}", reel),
                                 {.at = reels.CentreOf({1, reel}),
                                  .size = {cell.x * 1.05f, cell.y * 3.2f},
                                  .sprite = "rainbow",
                                  .blend = Blend::Additive});
        rainbow.SetAlpha(0);
        rainbow.GetNode().SetActive(false);
        parts.rainbows[std::size_t(reel - 1)] = rainbow;
    }
    parts.amounts = Group(holder, "Amounts");
}

// The pays, then the rules; the arrows stop at either end, and the paytable always opens on the pays.
void BuildPaytable(Cabinet& cabinet, NovaParts& parts) {
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2});
    const Vec2 card{370, 230};
    Node& pays = Grid(pages.Page(0), "Pays", {.cell = card, .spacing = {20, 30}, .columns = 4});
    for (int id = 0; id <= Id::wild; ++id)
        parts.SymbolsText.emplace_back(
            PayCard(pays, fmt::format("Pays{}", id), SymbolSprite(id), card, /*isProse=*/id == Id::wild));
    Text(pages.Page(1), "Rules",
         {.at = {0, -10},
          .size = {1380, 460},
          .text = "10 lines pay from the leftmost reel or, drawn the other way, from the rightmost.\n\n"
                  "Three Sevens or three Bars down the middle reel light it up.\n\n"
                  "The flare brings special spins that cost nothing. A star that lands on reel 2, 3 or 4 in them turns "
                  "that reel wild until the flare ends.\n\n"
                  "5 times the total bet makes a big win, 10 times a huge win, 15 times a mega win.\n\n"
                  "The win of a spin that you start yourself goes to the house's double-up, which keeps it, doubles "
                  "it or takes it; the win shows what it became.",
          .fontSize = 34,
          .wrap = true});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, NovaCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // Each switch's knob slides across in a tenth of a second, eased as tweens are by default.
    for (const Ref<Toggle>& each : cabinet.ui->SettingsPopup_Object->GetAllInChildren<Toggle>(Search::All))
        each->slide = Toggle::Slide{.seconds = 0.1f, .ease = Ease::OutQuad};
    Toggle& sound = *cabinet.ui->SettingsPopup_Object->Find("Sound")->Get<Toggle>();
    sound.onValueChanged.Add(&sound, [](bool) { Log::Info("Here"); });
    cabinet.game->AddChild("Stardust", {.at = {0, 560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 4,
                                        .life = 10,
                                        .area = {2200, 0},
                                        .direction = {260, 280},
                                        .speed = {30, 60},
                                        .size = {5, 12},
                                        .colors = {Rgb(0x7cf3ff, 0.6f), Rgb(0xff7ad9, 0.5f)},
                                        .prewarm = true});
    cabinet.reels =
        Reels::Build(*cabinet.game, {// The idle strips draw every symbol but the last.
                                     .randomSymbols = std::max(1, int(Assets::GetSprites("symbol").size()) - 1),
                                     // A winning effect and a seven's or bar's shine play as many frames a second as
                                     // they have over 1/24 s each.
                                     .symbols = {.speedOfFrames = [](int frames) { return float(frames); },
                                                 .pulseScale = 1.1f,
                                                 .pulseSeconds = 0.4f},
                                     .motion = {.loopCells = 5,
                                                .loopSeconds = 0.4f,
                                                .leadSeconds = 0.4f,
                                                .leadEase = Ease::InBack,
                                                .landingSeconds = 0.4f,
                                                .landingEase = Ease::OutQuint}});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.staticColor = Rgb(0xffffff, 0.8f), .width = 8},
                                                     {.count = 10,
                                                      .previewOutlivesLines = true,
                                                      .enterLog = "Hover entered line button {0}",
                                                      .exitLog = "Hover exited line button {0}"});
    AddTitle(*cabinet.game).GetNode().Add<Pulse>().StartPulse(1.03f, 1.4f);
    NovaParts parts;
    BuildHud(cabinet, parts);
    BuildBoard(cabinet, parts);
    parts.show = WinShow::Build(cabinet.ui->Awards(), *cabinet.game);
    static_cast<NovaPopups&>(*cabinet.ui).onFront.Add(parts.show.Get(), &WinShow::WatchForStuckVisuals);
    BuildPaytable(cabinet, parts);
    root.Add<NovaSlot>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_QULA
