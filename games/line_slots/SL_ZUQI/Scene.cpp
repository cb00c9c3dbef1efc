#include "Scene.h"

#include "ZuqiSlot.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_ZUQI {
namespace {

constexpr Vec2 cell{290, 146};
// The reels stand high enough, and the bottom row low enough, that the row stays clear of the frame's rail.
constexpr Vec2 window{0, -8};
constexpr int stripCells = 24;

/// The pictures of the symbols fill their row's height rather than a square of it: the art leaves a margin of its
/// own, and the cells are twice as wide as they are high. The edge rows' pictures keep to their rows, so that the
/// window's rim cuts none of them.
constexpr Vec2 symbolSize{154, 154};
constexpr Vec2 edgeSymbolSize{cell.y, cell.y};

void StandSymbolsTall(Reels& reels) {
    const int rows = reels.Options().rows;
    for (int reel = 0; reel < reels.Options().reels; ++reel) {
        for (const Ref<Node>& child : reels.ColumnOf(reel).Children())
            if (child->Name() == "Filler") child->SetSize(symbolSize);
        for (int row = 0; row < rows; ++row)
            reels.At({row, reel})
                .GetNode()["Symbol"]
                .SetSize(row == 0 || row == rows - 1 ? edgeSymbolSize : symbolSize);
    }
}

/// A place on the bottom row, `x` from the centre.
Place Row(float x, Vec2 size) { return Place{Anchor::Center, {x, -461}, size}; }

SlotOptions Rules() {
    return {.Lines = 0,
            .winClearsAtSpin = false,
            // A press empties the win before the balance is checked, outside free spins; in them it keeps the run's
            // total.
            .winAtPress = WinAtPress::ZeroedOutsideFreeSpins,
            // A later init's pays show at the next bet change.
            .laterInitRefreshesPays = false,
            // Until the first spin: bells and a seven over blanks around a row of scatters, bars below.
            .initialMatrix = {{bell, bell, redSeven},
                              {blank, blank, blank},
                              {scatter, scatter, scatter},
                              {blank, blank, blank},
                              {tripleBar, tripleBar, tripleBar}},
            .payload = Kit::LineSlot::SpinPayload::Data,
            // The spin button turns into the stop in auto spin too, and hurries the columns still to land.
            .stopInAutoSpin = true,
            .startGap = 0.1f,
            .debitSeconds = 0.8f,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            .hold = {.minimumSpin = 1.5f, .stopStaysUntilRest = true},
            .stopGap = 0.2f,
            .pauseAfterWin = 3,
            .pauseAfterLoss = 2,
            // Switching auto spin off has no sound of its own.
            .autoStopClicks = false};
}

// Jade felt, old gold and the red of the sevens.
Theme Jade() {
    return FramedTheme({.accent = Rgb(0xf4cf5d),
                        .dark = Rgb(0x082416),
                        .rimTop = Rgb(0xfbe7a1),
                        .rimBottom = Rgb(0xa8741e),
                        .roundTop = Rgb(0x2fb86a),
                        .roundBottom = Rgb(0x0c5a31),
                        .titleBottom = Rgb(0xe0a22a),
                        .caption = Rgb(0xd8f0c8),
                        .panelRadius = 24,
                        .buttonRadius = 24,
                        .rimWidth = 5});
}

/// A quit popup that stays once the way out has begun, music and sound switches that click as they turn, and info
/// slides that put themselves away in silence.
/// The paytable covers nearly all of the screen, and the title, the readouts and the bet bar would peek out round it,
/// cut by its edge: the game steps back while it shows, and leaves the scenery alone behind it.
class GameBehindPaytable : public Component {
public:
    GameBehindPaytable(Node& game, Node& paytable) : group(game.GetOrAdd<CanvasGroup>()), paytable(paytable) {}

    void LateUpdate() override { group->alpha = paytable->IsActive() ? 0 : 1; }

private:
    Ref<CanvasGroup> group;
    Ref<Node> paytable;
};

class JadeUIManager : public KeptQuitUIManager {
public:
    using KeptQuitUIManager::KeptQuitUIManager;

protected:
    void PlaySwitchClick() override { Audio().PlayButtonAudio(); }
    void PlayClosingClick(const Ref<Node>& popup) override {
        if (popup != PaytablePopup_Object) KeptQuitUIManager::PlayClosingClick(popup);
    }
};

/// From the second unanswered ping the popup says how many of the five have gone; the host's focus message, on the
/// game's clock, decides the background. Neither a pushed balance nor a socket state of false is logged.
SessionOptions Link() {
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    SessionOptions link{.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .heartbeat = {.warnAtMiss = 2, .lostAtMiss = 5, .repeatsWarning = true},
                        .background = {.source = FocusSource::HostMessage,
                                       .limit = 60,
                                       .clock = TimeBase::Game,
                                       // A word of lost focus while away starts the minute over.
                                       .repeatedLossRestarts = true},
                        // The blocker stands from the start until the game is entered; a later hand-off leaves the game
                        // in play at hand.
                        .handOffShowsBlocker = false,
                        .exitWait = 0.5,
                        .exitClock = TimeBase::Game};
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    link.log.expiredAsDisconnect = true;
    link.log.handOff = "ReceiveAuthToken: {0}, namespace: {1}";
    // The connect is not told.
    link.log.connected = "";
    // A sign-in elsewhere is told by its text alone.
    link.log.anotherDevice = "{0}";
    link.log.balanceSync = "";
    // A spin's request goes out without a word.
    link.log.sent = "";
    link.log.socketStateTrue = "my state is {0}";
    return link;
}

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    return {{"allScatter", {"scatter"}, Effect, "overlap"},
            {"scatterFreeSpin", {"bonus"}},
            // The reels' sound plays once from the spin's start, at the sound's full level, not the template's softer
            // one; the wild reel's loops until it lands.
            {"spin", {"spin-loop"}, Cut, "wl"},
            {"specialReel", {"spin-loop"}, Loop, "special"},
            {"normalIcon", {"coins"}},
            {"superBonusWinner", {"big-win"}, Cut, "celebration"}};
}

CabinetOptions ZuqiCabinet() {
    return {.theme = Jade(),
            // The lantern, the dragon and the cherry blossom stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            .session = Link(),
            .orientation = {.supports = Supports::Both,
                            .transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .waitClock = TimeBase::Game,
                            // A size that does not read changes nothing, without a word.
                            .invalidFormatWarning = "",
                            // The start fits the match alone, over the usual time; the stage turns only with the
                            // platform's first size, after its wait.
                            .animatesFirstLayout = true,
                            .firstLayoutKeepsTurn = true},
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          .quitGuardedAfterExit = true,
                          // The host's focus message is taken without a log line.
                          .logsFocus = false,
                          .about = "Mooncoil Bars: three columns, five lines, multiplier wilds and a wild reel in the "
                                   "free spins. Every outcome is the server's.",
                          .popups = {.reconnecting = "Reconnecting...", .missedPongs = "{0}/{1}"},
                          .make = InterfaceOf<JadeUIManager>()},
            // The music and sound switches are kept from one launch to the next; either lifts the mute of a lost
            // focus. Each focus and pause report sets the mute by its own value.
            .audio = [](Node& root) -> AudioController& {
                return root.Add<AudioController>(AudioTable{.cues = Cues(),
                                                            .settingsLiftMute = true,
                                                            .eachReportSetsMute = true,
                                                            .storesSwitches = true,
                                                            .musicVolume = 1.0f});
            }};
}

/// A column's glow: a lit rim over it.
Node& Glow(Node& parent, std::string name, float x, Color color) {
    Node& glow = Panel(parent, std::move(name),
                       {.at = {x, window.y},
                        .size = {cell.x + 20, cell.y * 5 + 20},
                        .fill = Rgb(0xffffff, 0.0f),
                        .radius = 26,
                        .border = color,
                        .borderWidth = 8,
                        .glow = color});
    glow.SetActive(false);
    return glow;
}

LogoPlaces BuildLogos(Node& content) {
    Image& title = AddTitle(content, {0, 462}, {640, 112});
    title.GetNode().Add<Pulse>().StartPulse(1.03f, 1.4f);
    Node& logo = Panel(content, "FreeSpinsLogo",
                       {.at = {0, 462},
                        .size = {560, 112},
                        .fill = Gradient::Vertical(Rgb(0x1d7a45, 0.96f), Rgb(0x06301b, 0.96f)),
                        .radius = 56,
                        .border = Rgb(0xf4cf5d),
                        .borderWidth = 5});
    Picture(logo, "Caption", {.at = {-90, 0}, .size = {300, 84}, .sprite = "title-free-spins"});
    Label& count = Title(logo, "Count", {.at = {170, 0}, .size = {160, 96}, .fontSize = 84});
    logo.SetActive(false);
    return {.MainLogo = title.GetNode(), .FreeSpinsLogoDisplay = logo, .FreeSpinsLogoCountText = count};
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = ZuqiCabinet();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The disconnection popup takes the reconnection popup's place.
    cabinet.ui->lostClosesReconnection = true;
    Node& game = *cabinet.game;
    Node& content = Group(game, "GameContent");
    ContentMotion& motion = content.Add<ContentMotion>(content);
    const ReelMotion strip{.loopCells = stripCells,
                           .landingCells = stripCells,
                           .landingEase = Ease::OutBack,
                           .landingStrength = 0.9f,
                           .unitsPerSecond = 8350};
    const auto speedOf = [](int id) { return IsWild(id) || id == scatter ? 30.0f : 12.0f; };
    cabinet.reels = Reels::Build(content, {.at = window,
                                           .rows = 5,
                                           .reels = 3,
                                           .cell = cell,
                                           .symbols = {.speedOf = speedOf, .pulseScale = 1.1f, .pulseSeconds = 0.5f},
                                           .motion = strip});
    StandSymbolsTall(*cabinet.reels);
    Node& middleGlow = Glow(content, "MiddleReelGlow", 0, Rgb(0xffd54a));
    Node& lastGlow = Glow(content, "LastReelGlow", cell.x, Rgb(0x7dff9a));

    // The wild reel: one column of wilds over the middle one, slower, in a gold case of its own.
    Node& special = Group(content, "SpecialReel");
    Panel(special, "Case",
          {.at = window,
           .size = {cell.x + 10, cell.y * 5 + 10},
           .fill = Gradient::Vertical(Rgb(0x5a3a08, 0.95f), Rgb(0x2a1a02, 0.95f)),
           .radius = 16});
    Reels& wildReel = Reels::Build(special, {.at = window,
                                             .rows = 5,
                                             .reels = 1,
                                             .cell = cell,
                                             .randomSymbolsOf = [](int) { return std::pair{int(wild2), int(scatter)}; },
                                             .symbols = {.speedOf = speedOf, .pulseScale = 1.1f, .pulseSeconds = 0.5f},
                                             .motion = {.loopCells = stripCells,
                                                        .landingCells = stripCells,
                                                        .landingEase = Ease::OutBack,
                                                        .landingStrength = 0.9f,
                                                        .unitsPerSecond = 1670}});
    wildReel.GetNode()["Frame"].SetActive(false);
    StandSymbolsTall(wildReel);
    Image& freeFrame =
        Picture(content, "FreeSpinFrame",
                // Its lamps stand clear of the line buttons at its sides and of the bet captions under it.
                {.at = window, .size = cell * Vec2(3, 5) + Vec2{80, 50}, .sprite = "frame-free", .fit = Fit::Stretch});
    const LogoPlaces logos = BuildLogos(content);
    // Over the reels, the middle glow over the wild reel too.
    middleGlow.SetAsLastSibling();

    Menu& menu = BuildPanelControls(cabinet, {.spin = Rgb(0x2fb86a),
                                              .layout = {.lineBet = Row(-690, {180, 100}),
                                                         .totalBet = Row(-400, {200, 100}),
                                                         .spin = {Anchor::Center, {730, -150}, {220, 220}},
                                                         .autoSpin = Row(250, {210, 92}),
                                                         .maxBet = Row(-164, {84, 84}),
                                                         .turbo = Row(520, {92, 92})},
                                              .slabRim = {}});
    // The menu's items slide out as one strip, 250 up over 0.1 s.
    menu.strip = {0, 250};
    menu.slideEase = Ease::OutQuad;

    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .turnsClick = false});
    ZuqiParts parts{
        .lines = LineImages::Build(*cabinet.reels, {.count = 5,
                                                    .look = {.colors = {Rgb(0xffd54a), Rgb(0xff5a4f), Rgb(0x7dff9a),
                                                                        Rgb(0x6ad7ff), Rgb(0xff9a3d)}}}),
        .paytable = PaytableTexts::Build(pages.Page(0), pages.Page(1)),
        .content = motion,
        .celebrations = {},
        .spinWin = {},
        .special = wildReel,
        .SpecialReelObject = special,
        .MiddleReelGlow = middleGlow,
        .LastReelGlow = lastGlow,
        .FreeSpinSlotMachine = freeFrame.GetNode()};

    Node& awards = cabinet.ui->Awards();
    // The spin's win over the title, clear of every row of the reels and of the readouts at its sides, even grown; the
    // title does not show through it.
    // In free spins the logo holds the title's place, and the win stands smaller in the free band above the spin
    // button, under the win readout and clear of the line buttons, to the window's edge in a 4:3 window.
    Node& place = Group(awards, "SpinWinPlace", {Anchor::Center, {0, 456}, {480, 120}});
    parts.spinWinPlace = {.place = place,
                          .freeSpinsLogo = logos.FreeSpinsLogoDisplay,
                          .overTitle = {0, 456},
                          .besideLogo = {720, 300},
                          .besideScale = 0.72f};
    Node& splash = CoinSplash(place, {}, Assets::GetSprite("coin"));
    Node& spinWin = Panel(place, "SpinWin",
                          {.at = {},
                           .size = {480, 120},
                           .fill = Gradient::Vertical(Rgb(0x14532d), Rgb(0x082416)),
                           .radius = 36,
                           .border = Rgb(0xf4cf5d),
                           .borderWidth = 4});
    Text(spinWin, "Caption", {.at = {0, 37}, .size = {300, 30}, .text = "WIN", .fontSize = 26});
    Label& spinWinText = Title(spinWin, "Amount", {.at = {0, -14}, .size = {440, 78}, .fontSize = 68});
    parts.spinWin = spinWin.Add<SpinWinCountUp>(spinWin, spinWinText, *cabinet.controls.TotalWin_text, *cabinet.audio,
                                                SpinWinCountUpOptions{.seconds = 1,
                                                                      .hideDelay = 0.5f,
                                                                      .glyphFormat = "F3",
                                                                      .loopCue = "",
                                                                      .stopCue = "",
                                                                      .startCue = "normalIcon",
                                                                      .growTo = 1.2f,
                                                                      .splash = splash});
    Celebrations& celebrations = Celebrations::Build(awards, *cabinet.audio, motion, logos);
    celebrations.onOpening.Add(cabinet.ui.Get(), [ui = cabinet.ui] { ui->RaiseAwards(); });
    parts.celebrations = celebrations;
    root.Add<ZuqiSlot>(cabinet, Rules(), std::move(parts));
    root.Add<GameBehindPaytable>(*cabinet.game, *cabinet.ui->PaytablePopup_Object);
    // The buttons swell under the pointer; a press leaves them as they are.
    cabinet.AnimateButtons({.hovered = 1.1f, .followsPress = false});
}

} // namespace Platform::Games::SL_ZUQI
