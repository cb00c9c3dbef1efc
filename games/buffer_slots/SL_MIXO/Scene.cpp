#include "Scene.h"

#include "GameManager.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_MIXO {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .session = BufferRowLineSession("[SocketIO] Background timeout - closing connection"),
        // A held reel is only lit: the reels have no tension sound, and the spin's loop runs on to their last stop.
        .audio = Slot::StandardAudio({{"scatter-land", {"scatter"}},
                                      {"orb-land", {"coin"}},
                                      {"door", {"reveal"}},
                                      {"wild-animate", {"wild"}},
                                      {"win-line", {"select", "click"}},
                                      {"win-count-up", {"count"}},
                                      {"scatter-trigger", {"bonus", "fanfare"}},
                                      {"big-win-loop", {"win-loop", "big-win"}, Cue::Kind::Loop},
                                      {"free-games-complete", {"fanfare"}},
                                      {"congratulations", {"coins"}},
                                      {"hold-trigger", {"bonus", "fanfare"}},
                                      {"hold-orb", {"coin"}},
                                      {"dragon", {"whoosh"}},
                                      {"winner", {"fanfare"}},
                                      // The free games' and the hold-and-spin's one piece.
                                      {"feature-music", {}, Cue::Kind::Music}}),
        // One design in every window, upright and only ever fitted to it whole, whatever the device. An empty size
        // changes nothing, and leaves one still waiting to come. A size applied is not logged.
        .orientation = {.supports = Supports::PortraitOnly,
                        .tallWindow = TallWindow::Fitted,
                        .hearsDevice = false,
                        .modeLog = "",
                        .invalidFormatWarning = "[OrientationChange] Invalid dimensions: {}",
                        .emptyTextKeepsPending = true},
        .layout = {.landscapeBoard = {.at = {0, 14}, .scale = 1.36f}},
        .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
               .linesCaption = "LINES",
               .captionsLineCount = true,
               .readsFullscreen = true,
               // The rules and the guide open again where they were left.
               .pagesRewind = false,
               // The stop and the autoplay stop are the spin button in its other modes: a press held for its
               // hold is no press.
               .stopHeldIsNoPress = true,
               .soundPanelPeak = 1.5f,
               .sounds = BufferRowSounds()},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 210, .autoCloseDuration = 1.5f, .size = {300, 220}}};
    // The window's focus and pause reach the interface manager too, which logs them and silences or sounds the game as
    // it tells the session.
    options.session.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    // So the sound follows the focus and the pause together: a window given focus while still minimized, or restored
    // while focus is elsewhere, stays silent until the game is in front again.
    options.audio.eachReportSetsMute = false;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

BufferReelOptions ReelOptions() {
    BufferReelOptions options;
    options.symbolHeight = 175;
    options.columnWidth = 190;
    options.countsLandings = false;
    options.symbols.normalSymbolSize = {175, 175};
    // The gong, the warriors and the drum share the one large size.
    constexpr Vec2 large{262.5f, 262.5f};
    options.symbols.sizes = {{0, {200, 200}}, {1, large},      {2, {300, 300}}, {3, {250, 250}},
                             {4, large},      {5, {210, 210}}, {7, large}};
    // The total pops in the first phase; the walk goes over the lines once, each amount just shown on the row of the
    // line's cell in the middle reel (the middle row when it has none there). Without the walk
    // (autoplay, free spins) the first phase passes once.
    options.wins.unattendedPhase1Passes = 1;
    options.wins.showsTotal = true;
    options.wins.totalPopScale = 1.2f;
    options.wins.totalRestScale = 1;
    options.wins.hidesTotalAfterWalk = false;
    options.wins.logsTotal = false;
    options.wins.walkPasses = 1;
    options.wins.linePasses = 1;
    options.wins.popsAmounts = false;
    options.wins.stackSequences = "wild-stack";
    options.wins.wildCue = "wild-animate";
    options.wins.lineCue = "win-line";
    return options;
}

void BuildRules(Node& page) {
    Slot::Paragraph(page, "50 lines pay from the leftmost reel. The amounts that a symbol card shows follow the bet.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/0",
                      "<b>The dragon is wild.</b> It stands in for every symbol but the gong, the "
                      "pearl and the mystery gate.");
    Slot::Illustrated(page, "symbol/1",
                      "<b>Free spins.</b> Three gongs start free spins; three more during them add "
                      "spins.");
    Slot::Illustrated(page, "symbol/3", "<b>Mystery gates</b> open, once the reels stand, onto the symbol they hide.");
    Slot::Illustrated(page, "symbol/2", "<b>Pearls</b> carry prizes.");
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = BuildBufferRowClient(root, options);
    // The shrine and the castle stand at the backdrop's edges, and at the hold-and-spin's darker one's, in a window as
    // wide as 1548x720; a narrower one, whose frame would cover the shrine, shows the gate without them.
    EdgeScenery::OnStage(client.orientation->Stage(), 2.15f).Also("hold-backdrop", "bare-hold-backdrop");
    BuildRules(*client.rules);

    const BufferReelOptions look = ReelOptions();
    Picture(*client.board, "Frame", {.size = look.WindowSize() + Vec2(60, 56), .sprite = "frame"});
    MixoReels& reels = BufferReels::Build<MixoReels>(*client.board, *client.audio, look);
    BigWinPopup& bigWin = root.Add<BigWinPopup>(client, BigWinPopupOptions{.countCue = "win-count-up"});
    FreeGameView& freeGames = root.Add<FreeGameView>(client);
    HoldAndSpinView& holdAndSpin = root.Add<HoldAndSpinView>(client, reels);
    GameManager& game = root.Add<GameManager>(client, reels, bigWin, freeGames, holdAndSpin);
    game.freeSpinPresenter = freeGames;
}

} // namespace Platform::Games::SL_MIXO
