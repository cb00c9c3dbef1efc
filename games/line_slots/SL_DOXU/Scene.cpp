#include "Scene.h"

#include "FallsSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_DOXU {
namespace {

using Id = FallsSlot::SymbolId;

SlotOptions Rules() {
    return {.Lines = 9,
            // Max bet leaves the paytable's amounts at the bet before, until the next bet button.
            .maxBetRefreshesPays = false,
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::AtWins,
            // Once a grid's lines have shown, a return to the window cuts the effect that sounds.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            .startGap = 0.1f,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // 1.5 s after the answer, which the stop button cuts short; 0.1 s with turbo or in free spins.
            .hold = {.steps = 15, .step = 0.1f, .hurried = 0.1f},
            .stopGap = 0.2f,
            .stopCue = "spinStop",
            // Spins won during free spins wait this long after the run stops before they are announced.
            .retriggerPause = 0.25f,
            // Each award logs the spins it adds and the count the player now has.
            .logsFreeSpinAward = true};
}

// Jade lacquer and old gold, for a bamboo grove by the falls.
Theme Jade() {
    return FramedTheme({.accent = Rgb(0xffd95e),
                        .dark = Rgb(0x06261a),
                        .rimTop = Rgb(0xfff0b0),
                        .rimBottom = Rgb(0x9c6b12),
                        .roundTop = Rgb(0x23a267),
                        .roundBottom = Rgb(0x0b4a2f),
                        .titleBottom = Rgb(0xffb830),
                        .caption = Rgb(0xc8f5d8),
                        .panelRadius = 22,
                        .buttonRadius = 22,
                        .rimWidth = 4});
}

OrientationOptions OrientationLogged() {
    OrientationOptions orientation = TurningOrientation::standard;
    orientation.receivedLog = receivedSizeLog;
    orientation.matchLog = "matchWidthOrHeight set to: {0}";
    orientation.invalidFormatWarning = "Invalid format received in SwitchDisplay";
    // The first size, applied at once as the game starts, turns the stage over the usual time too.
    orientation.animatesFirstLayout = true;
    return orientation;
}

CabinetOptions FallsCabinet() {
    return {
        .theme = Jade(),
        // The tree, the panda, the swan and the butterfly stand at the backdrop's edges, by day and by night.
        .bareBackdrop = "bare-backdrop",
        .otherBackdrops = {{"backdrop-night", "bare-backdrop-night"}},
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        .session = {.trimsNameSpace = false,
                    .auth = Json::Object().Set("gameId", "SL-DOXU"),
                    .connectTimeout = 30,
                    .keys = JsonKeys::AnyCase,
                    .entering = Entering::ByGame,
                    // The server's "ExitUser" closes the link and the game stays where it is.
                    .exitUser = ExitUser::CloseLink,
                    // The window's own focus counts towards the background limit, on the frame clock.
                    .background = {.source = FocusSource::Application,
                                   .toldAtEveryCheck = true,
                                   // A word of lost focus while away starts the minute over.
                                   .repeatedLossRestarts = true},
                    // The blocker stands from the start until the game is entered; a later hand-off leaves the game in
                    // play at hand.
                    .handOffShowsBlocker = false,
                    .log = {.balanceSync = "",
                            .received = "Received some_event with data: {0}",
                            .init = "JSON OBJECT {0}",
                            .firstInit = "{0}",
                            .result = "JSON OBJECT {0}",
                            .expiredAsDisconnect = true,
                            .handOff = handOffLine,
                            .socketNamespace = "nameSpace: {0}",
                            .waitingToClose = "Waiting for socket to close",
                            .closed = "Socket Closed",
                            .socketStateTrue = "my state is True"}},
        .orientation = OrientationLogged(),
        .cues = {{"wildwin", {"wild"}, Cue::Kind::Cut, "wl"}, {"blast", {"explosion"}, Cue::Kind::Cut, "wl"}},
        // A music or sound switch turned while the game is away from the window is heard at once, and the return
        // gives every source back the mute it had as the game went away.
        .muteRestoresSwitches = true,
        .switchesHeardUnderMute = true,
        .interface = {
            .conflicts = PopupConflicts::None,
            // Every popup opened again while it shows clicks as its first opening did, the disconnection
            // popup as a second minute away opens it again.
            .reopeningClicks = true,
            // Each report of the window's focus or pause stands by its own value, for the sound and the minute in the
            // background alike: a resume brings the game to the front while focus is still away.
            .combinesFocus = true,
            .eachReportApplies = true,
            // Each change of the window's focus or pause is logged as the focus it makes, and the host's message as it
            // reads.
            .logsWindowFocus = true,
            .logsHostFocus = true,
            // Each press on the way out logs its line.
            .logsWayOut = true,
            // A sign-in elsewhere is only logged.
            .showsAnotherDevice = false,
            // The switch that brings the sound back is heard to click: the sound is back within the frame.
            .soundOnClickHeard = true,
            .freeSpinPopup = {.seconds = 4, .hasStartButton = true, .awardText = "{} free spins under the lanterns"},
            // The music and sound switches click as they turn, before the sound follows them.
            .make = InterfaceOf<ClickingSwitchesUIManager>()}};
}

void BuildHud(Cabinet& cabinet) {
    BuildPanelControls(cabinet, {.spin = Rgb(0x1f8f5a),
                                 .layout = {.freeSpins = {Anchor::Center, {-840, 305}, {170, 140}},
                                            .tintsTurbo = false,
                                            .lines = {Anchor::Center, {-840, 5}, {170, 100}}},
                                 .slabRim = {}});
}

// Two pages: the nine paying symbols at the bet, and the specials in the server's words.
void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // Five, four and three of a kind each keep their row, an empty one where the count pays nothing.
    paytable.keepsEmptyRows = true;
    // Pays that the server's list leaves out are an error of its own, logged as such, and end the filling there.
    paytable.stopsAtShortPays = true;
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .pageButtons = true, .wraps = true});
    paytable.AddPays(pages.Page(0), 0, Id::wild,
                     {.at = {0, 30}, .cell = {370, 200}, .spacing = {20, 18}, .columns = 4});
    const Vec2 special{1500, 150};
    Node& specials =
        paytable.AddSpecials(pages.Page(1), {.cell = special, .spacing = {0, 16}, .columns = 1},
                             {{"WILD", Id::wild}, {"MULTIPLIER", Id::multiplier}, {"FREESPIN", Id::freeSpin}});
    paytable.AddSpecial(specials, "FREESPINWILD", Assets::GetSprite("reel-wild"), special);
}

float SpeedOf(int id) {
    static constexpr std::array<float, 12> speeds{13, 13, 13, 13, 20, 17, 18, 17, 18, 22, 14, 26};
    return id >= 0 && id < int(speeds.size()) ? speeds[std::size_t(id)] : 16;
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, FallsCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Leaves", {.at = {0, 600}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 4,
                                        .life = 10,
                                        .area = {2200, 0},
                                        .direction = {260, 280},
                                        .speed = {40, 70},
                                        .size = {6, 14},
                                        .colors = {Rgb(0xc8ffd9, 0.6f), Rgb(0xffd95e, 0.5f)},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(*cabinet.game, {.randomSymbols = Id::freeSpin,
                                                 .symbols = {.speedOf = SpeedOf},
                                                 .motion = {.loopCells = 8,
                                                            .loopSeconds = 0.5f,
                                                            .leadSeconds = 0.6f,
                                                            .landingCells = 2.5f,
                                                            .landingSeconds = 0.35f,
                                                            .landingEase = Ease::Linear,
                                                            .landingDipCells = 0.17f,
                                                            .settleSeconds = 0.15f}});
    AddTitle(*cabinet.game).GetNode().Add<Pulse>().StartPulse(1.03f, 1.4f);
    const LineLook look{.colors = {Rgb(0xffd95e), Rgb(0x7fe0ff), Rgb(0xff8a6b), Rgb(0xb6ff6b), Rgb(0xff9de0)}};
    // From the back: the golden frame and its wilds, the drawn lines, the line buttons, and a fall's bursts and label.
    ReelWilds& wilds = ReelWilds::Build(*cabinet.reels, *cabinet.audio, Id::wild);
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, look, {.count = 0});
    LineImages& lineButtons = LineImages::Build(
        *cabinet.reels, {.look = look, .enterLog = "@@ lines index 1  {0}", .exitLog = "@@ lines index 2  {0}"});
    FallsParts parts{.lineButtons = lineButtons,
                     .board = CascadeBoard::Build(*cabinet.reels, *cabinet.PayCalculator, look.colors, Id::wild),
                     .wilds = wilds};
    BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<FallsSlot>(cabinet, Rules(), std::move(parts));
    // A press shrinks a button to 0.8 in 0.2 s and lets it go back; the pointer passing over it changes nothing.
    cabinet.AnimateButtons({});
}

} // namespace Platform::Games::SL_DOXU
