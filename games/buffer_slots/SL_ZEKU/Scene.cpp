#include "Scene.h"

#include "GameManager.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_ZEKU {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options = BufferRowClientOptions("SL-ZEKU");
    // A namespace from the platform is taken as it stands: only an empty one is the root namespace.
    options.session.checkedNameSpace = CheckedNameSpace::AsHanded;
    // Only a blank address is refused: another one is taken, closing the link in use, and the link made for it reports
    // that it cannot be made.
    options.session.refusesRelativeAddress = false;
    options.audio = Slot::StandardAudio({{"anticipation", {"tension"}, Cue::Kind::Cut, "anticipation"},
                                         {"reel-stop", {"stop"}, Cue::Kind::Effect, "reel-stop"},
                                         {"trigger-land", {"scatter"}},
                                         {"wild-animate", {"wild"}},
                                         {"huge-win", {"huge-win"}, Cue::Kind::Cut, "big-win"},
                                         {"big-win-loop", {"win-loop", "big-win"}, Cue::Kind::Loop, "big-win"},
                                         {"win-count-up", {"count"}},
                                         {"scatter-trigger", {"fanfare"}},
                                         {"wheel-music", {}, Cue::Kind::Music},
                                         {"wheel-sweep", {"whoosh"}},
                                         {"wheel-spin", {"wheel-spin", "spin"}},
                                         {"wheel-win", {"reveal", "coin"}},
                                         {"winner", {"big-win", "fanfare"}},
                                         {"congratulations", {"fanfare"}},
                                         {"congrats-close", {"whoosh"}}});
    // The music falls silent over a quarter second of real time before the next piece rises over another.
    options.audio.musicCrossfade = 0.25f;
    options.audio.musicFadesOutFirst = true;
    // The first piece, with none before it, starts at its level at once.
    options.audio.musicStartsAtOnce = true;
    // The interface silences the game while the window has no focus or is paused: a window given focus while still
    // minimized, or restored while focus is elsewhere, stays silent until the game is in front again.
    options.audio.eachReportSetsMute = false;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    options.layout = {.landscapeBoard = {.at = {0, 12}}};
    options.card = {.xSpacing = 230, .autoCloseDuration = 1.5f, .size = {340, 240}};
    // An empty size is as malformed as any other.
    options.orientation.emptyTextKeepsPending = false;
    // One layout at its own design size in every window, only ever fitted to it, whatever the device: the platform's
    // device code is not heard.
    options.orientation.tallWindow = TallWindow::Fitted;
    // Each full-screen report, the platform's or the host's, is logged; the window's state at the start is shown
    // unlogged.
    options.ui.logsFullscreen = true;
    options.ui.readsFullscreen = true;
    // The rules and the guide open again where they were left.
    options.ui.pagesRewind = false;
    // The stop and the autoplay stop are the spin button in its other modes: a press held for its hold is no press.
    options.ui.stopHeldIsNoPress = true;
    options.orientation.hearsDevice = false;
    return options;
}

BufferReelOptions ReelOptions() {
    BufferReelOptions options;
    options.symbolHeight = 175;
    options.columnWidth = 240;
    options.countsLandings = false;
    options.anticipatesAsLandingBegins = true;
    // Each reel held for the lamps starts the tension again once the last has played out.
    options.anticipationReplays = true;
    options.symbols.symbolCount = 10;
    options.symbols.sizes = {{0, {172, 172}}, {1, {172, 172}}, {2, {172, 172}}, {3, {172, 172}}, {4, {172, 172}},
                             {5, {172, 172}}, {6, {184, 184}}, {7, {172, 172}}, {8, {196, 196}}, {9, {190, 190}}};
    options.wins.walkPasses = 0;
    options.wins.unattendedPhase1Passes = 1;
    options.wins.wildCue = "wild-animate";
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = BuildBufferRowClient(root, options);
    // The mosque and the date palm stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());

    const BufferReelOptions look = ReelOptions();
    Node& slot = client.board->AddChild("Slot");
    // The genie stands taller than a row: the opening, 36 units inside the frame's edge, holds it on the outer rows.
    Picture(slot, "Frame", {.size = look.WindowSize() + Vec2(72, 96), .sprite = "frame"});
    SlotView& reels = BufferReels::Build<SlotView>(slot, *client.audio, look);

    const FeatureViews views{
        .bigWin = root.Add<BigWinPopup>(client, BigWinPopupOptions{.onceCue = "huge-win", .countCue = "win-count-up"}),
        .wheel = root.Add<GenieWheelView>(client, slot),
        .freeGames = root.Add<FreeGameView>(client)};
    GameManager& game = root.Add<GameManager>(client, reels, views, BuildPaytable(*client.rules));
    game.freeSpinPresenter = root.Add<BufferRowFreeGames>(game);
}

} // namespace Platform::Games::SL_ZEKU
